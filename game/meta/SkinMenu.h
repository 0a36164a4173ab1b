#pragma once

#include "game/meta/SkinHeaderButtons.h"
#include "game/meta/SkinTab.h"

namespace game {

/// The skin page of the main menu: a tab of cube skins and one of board skins, where the player sees how
/// far each locked skin is and chooses what dresses the cubes and the board.
class SkinMenu : public Component {
public:
    Ref<SkinTab> m_CubeSkin;
    Ref<SkinTab> m_BoardSkin;
    Ref<SkinHeaderButtons> m_SkinHeaderButtons;

    /// Once, when the main menu is set up.
    void Init();
    void OnCubeTabSelected();
    /// The cube tab without board skins.
    void OnGroundTabSelected();
    /// Stores the choice, if the skin is there to choose.
    void SelectSkin(int skindID);
    void SelectBoardSkin(int skindID);

private:
    void ShowTab(SkinTab* shown, SkinTab* hidden);
};

}  // namespace game
