#pragma once

#include <chrono>

#include "game/root/RemoteConfigLoader.h"

namespace game {

/// The player's lives: a count and the time at which the next one returns, both in the preferences, so
/// that nothing needs to run while the game is closed. Each scene has one; the first awake serves.
class LivesManager : public Component {
public:
    static inline Ref<LivesManager> get;

    /// Seconds until the next life, as the last reading found; meaningful only while a life is missing.
    int timer = 0;
    int maxLives = 5;
    float minutesBetweenLives = 30;

    /// The stored count, as it stands; readers that need it up to date call `GetLives`.
    static int lives();
    static void SetLives(int value);

    /// Brings the stored count up to date with the lives that have come back since.
    void UpdateLivesAndTimer();
    int GetLives();
    std::chrono::seconds GetTimer();
    void LoseLife();
    /// Not capped: a life given on top of a full count stays until it is spent.
    void AddLife(int amount);

    /// True too in a scene without lives, where nothing limits the attempts.
    static bool HasLives() { return !get || get->GetLives() > 0; }
    static void LoseLifeIfEnabled() {
        if (RemoteConfigLoader::LivesSystemConfig.IsEnabled && get) get->LoseLife();
    }

protected:
    void Awake() override;

private:
    int periodSeconds_ = 30 * 60;
};

}  // namespace game
