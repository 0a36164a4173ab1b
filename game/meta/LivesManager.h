#pragma once

#include "game/root/RemoteConfigLoader.h"

namespace game {

/// The player's lives. No scene has a manager yet, and without one nothing limits the attempts.
class LivesManager : public Component {
public:
    static inline Ref<LivesManager> get;

    virtual int GetLives() const = 0;
    virtual void LoseLife() = 0;

    static bool HasLives() { return !get || get->GetLives() > 0; }
    static void LoseLifeIfEnabled() {
        if (RemoteConfigLoader::LivesSystemConfig.IsEnabled && get) get->LoseLife();
    }
};

}  // namespace game
