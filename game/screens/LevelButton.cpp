/*
 * Shows a level's number and stars on its pack page button and starts the level on a tap. The
 * stars are read for the current pack, so currentPackID must be set before Init.
 */
#include "game/screens/LevelButton.h"

#include "engine/store/Prefs.h"
#include "game/root/Localization.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/U.h"
#include "game/rules/PackRules.h"
#include "game/screens/MainMenu.h"

namespace game {

void LevelButton::Init(int superLevelId) {
    superLevelID = superLevelId;
    if (title) title->text = Localization::GetTranslation("Generic.Level") + std::to_string(superLevelId + 1);
    const int stars =
        Prefs::GetInt(keys::StarsForLevel(ReloadSceneSettings::currentPackID, superLevelId), kNeverWonStars);
    // With 2 stars, marks 0 and 1 light up and mark 2 stays dark; a negative count lights none.
    for (int mark = 0; mark < std::ssize(starsFill); ++mark) SetActive(starsFill[mark].get(), mark < stars);
    SetActive(completedBg.get(), stars >= 0);
    SetActive(unlockeBG.get(), stars < 0);
}

void LevelButton::OnClick() {
    // Set before StartSort, so that the chosen level is in place when the start begins.
    ReloadSceneSettings::currentLevelID = superLevelID;
    if (R::get->mainMenu) R::get->mainMenu->StartSort();
}

}  // namespace game
