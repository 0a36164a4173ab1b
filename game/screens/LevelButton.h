#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// One level of the pack page, with the stars it was won with.
class LevelButton : public Component {
public:
    int superLevelID = 0;
    Ref<Text> title;
    /// Shown for a level never won.
    Ref<Image> unlockeBG;
    Ref<Image> completedBg;
    std::array<Ref<Image>, 3> starsFill;

    void Init(int superLevelId);
    /// Plays the level.
    void OnClick();
};

}  // namespace game
