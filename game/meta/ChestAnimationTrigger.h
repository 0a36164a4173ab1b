#pragma once

#include "game/Prelude.h"

namespace game {

class Chest;

/// Tells the chest when the animation of its lid opening has played to its end.
class ChestAnimationTrigger : public Component {
public:
    Ref<Chest> chest;

    void ChestOpened();

protected:
    void Awake() override;
};

}  // namespace game
