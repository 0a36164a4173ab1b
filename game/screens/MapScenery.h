#pragma once

#include "game/Prelude.h"

namespace game {

/// The props around a node of the level map: one set per zone of ten levels, the zones taking turns.
class MapScenery : public Component {
public:
    /// By zone, in order.
    std::vector<Ref<GameObject>> zones;

    static constexpr int kLevelsPerZone = 10;

    void Dress(int levelNumber) {
        if (zones.empty()) return;
        const int zone = (std::max(levelNumber, 1) - 1) / kLevelsPerZone % static_cast<int>(zones.size());
        for (int i = 0; i < std::ssize(zones); ++i) {
            if (zones[i]) zones[i]->SetActive(i == zone);
        }
    }
};

}  // namespace game
