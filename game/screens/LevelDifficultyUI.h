#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Says in a word how hard the live board is.
class LevelDifficultyUI : public Component {
public:
    Ref<Text> m_DifficultyText;
    Color EasyColor, MediumColor, HardColor;

    void Init();
};

}  // namespace game
