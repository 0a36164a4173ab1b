#pragma once

#include "engine/core/SceneManager.h"
#include "game/screens/ItemMap.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MainMenuScroll.h"
#include "game/screens/SagaMapMenu.h"
#include "tests/support/GameTest.h"

namespace test {

/// The map scene with `config`, opened on stored progress.
class MapSceneTest : public GameTest {
protected:
    void OpenMap(int lastLevelFinished) {
        Prefs::SetInt("LastLevelFinished", lastLevelFinished);
        RemoteConfigLoader::Use(config);
        LoadScene("MapMenu");
        // The cover has faded and the menu is on its first page.
        StepSeconds(0.5f);
    }
    static MainMenu& menu() { return *root().mainMenu; }
    static SagaMapMenu& map() { return *menu().sagaMap; }
    static ItemMap& node(int index) { return *map().listItems.at(index); }
    static std::string scene() { return SceneManager::GetActiveScene().name; }
};

}  // namespace test
