#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/modes/CubeShooterDestination.h"

namespace game {

/// A shot cube, pooled by the manager: it wears the player's skin in a colour drawn at each shot.
class CubeShooterElement : public Component {
public:
    /// Its cube-skin object, a child.
    Ref<MeshRenderer> Skin;
    int ColorID = 0;
    /// The block it was shot into, and what its arrival there shows; both stored when it left.
    Ref<CubeShooterDestination> Target;
    ShotLanding Landing;

    /// Puts on a copy of the skin the player wears, in the colour it has.
    void SetSkin();
    /// Draws a colour among the manager's possible ones.
    void SetColor();
    /// Thrown at a world point; it then goes on to its block.
    void Shoot(Vec3 target);
    /// Flies to its block in `seconds`; the manager hears of its arrival.
    void FlyToTarget(float seconds);

protected:
    void Awake() override;
};

}  // namespace game
