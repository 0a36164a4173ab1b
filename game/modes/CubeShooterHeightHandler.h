#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// The tower's height at the top of the screen, counting up to each new storey.
class CubeShooterHeightHandler : public Component {
public:
    Ref<engine::Text> Text;
    /// In units, as last shown.
    float _currentHeight = 0;

    void OnPatternChanged();

protected:
    void Start() override;

private:
    void ShowHeight(float height);
};

}  // namespace game
