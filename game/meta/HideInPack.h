#pragma once

#include "game/Prelude.h"
#include "game/root/RemoteConfigLoader.h"

namespace game {

/// Keeps its object out of the game while levels are played in packs.
class HideInPack : public Component {
protected:
    void Start() override {
        if (RemoteConfigLoader::LevelPack.IsEnabled) gameObject()->SetActive(false);
    }
};

}  // namespace game
