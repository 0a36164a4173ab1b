#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace game {

/// A shot cube, pooled by the manager: it wears the player's skin in a colour drawn at each shot.
class CubeShooterElement : public Component {
public:
    /// Its cube-skin object, a child.
    Ref<MeshRenderer> Skin;
    int ColorID = 0;

    /// Puts on a copy of the skin the player wears, in the colour it has.
    void SetSkin();
    /// Draws a colour among the manager's possible ones.
    void SetColor();
    /// Thrown at a world point; it then goes on to the nearest block that needs it.
    void Shoot(Vec3 target);

protected:
    void Awake() override;
};

}  // namespace game
