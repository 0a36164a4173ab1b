#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// The two tab buttons over the skin menu, or one "Customize" heading when there are no board skins.
class SkinHeaderButtons : public Component {
public:
    static constexpr char c_DefaultHeader[] = "Customize";
    static constexpr char c_CubeHeaderText[] = "Cubes";
    static constexpr char c_BoardHeaderText[] = "Boards";

    Ref<Image> m_CubeHeaderButtonImg;
    Ref<Text> m_CubeHeaderButtonText;
    Ref<Image> m_BoardHeaderButtonImg;
    Ref<Text> m_BoardHeaderButtonText;
    Color m_SelectedColor, m_DefaultColor;
    bool m_IsDefaultHeader = false;

    void EnableTabButtons(bool _IsEnabled);
    void SelectCubeTab();
    void SelectBoardTab();

protected:
    void Awake() override;

private:
    void Mark(Image* chosen, Image* other);
};

}  // namespace game
