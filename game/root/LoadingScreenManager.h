#pragma once

#include "game/root/GameSettings.h"

namespace game {

/// Writes the first-launch defaults and loads the puzzle for a new player, the map for a returning one.
class LoadingScreenManager : public Component {
public:
    int mainSceneIndex = 0;
    int mapSceneIndex = 0;
    /// Seconds before the load starts.
    float waitTime = 0;
    std::shared_ptr<GameSettings> settings;

    void LoadGame();
    void InitPlayerPrefs();
    Sequence LoadingScene(int index);
};

}  // namespace game
