#pragma once

#include <map>

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// One colour of the permanent mode's colour chooser. The scene holds one for every colour that a board
/// can show; the chooser shows those of the live board.
class ChooseColorBombButton : public Component {
public:
    /// Before the colour's digits.
    static constexpr std::size_t kDigitsFrom = 5;

    Ref<Image> icon;
    /// "Color" and the colour's six hexadecimal digits.
    std::string colorString;
    /// The cube colour it stands for, from the moment it is shown.
    int cubeType = 0;
    /// By colour string.
    std::map<std::string, Sprite> dicoIcon;

    void Init(int _cubeType);
    void OnClick();
    /// The colour's digits.
    std::string Hex() const {
        return colorString.size() > kDigitsFrom ? colorString.substr(kDigitsFrom) : "";
    }
};

}  // namespace game
