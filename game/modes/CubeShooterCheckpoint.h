#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "game/Prelude.h"

namespace game {

/// The next checkpoint on the tower, every 20 units: a marker with its height written on it, which moves
/// on once the tower is 7 units past it and celebrates when a storey lands exactly on it.
class CubeShooterCheckpoint : public Component {
public:
    Ref<TextMesh> Text;
    Ref<ParticleSystem> FX;

    /// The checkpoint below `height`.
    static int GetVisibleCheckpoint(float height);
    void Refresh();

protected:
    void Start() override;

private:
    /// The checkpoint for the tower as it stands, the marker moved to it.
    int Place();
};

}  // namespace game
