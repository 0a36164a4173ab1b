#pragma once

#include "game/Prelude.h"

namespace game {

class LivesMenuUI;
class NewLifeRWPopup;
class SkinMenu;

/// The menu shell of the map scene, which the root starts once the player's progress is read.
class MainMenu : public Component {
public:
    Ref<SkinMenu> skins;
    Ref<NewLifeRWPopup> moreLivesPopup;
    Ref<LivesMenuUI> livesMenuUI;

    virtual void Init() {}
};

}  // namespace game
