#pragma once

#include "game/board/LevelManager.h"
#include "game/rules/SwipeTemplate.h"

namespace game {

class LevelSwipe;

/// Picks the swipe mission by the player's swipe level, or the one being replayed, and builds its board.
class LevelManagerSwipe : public LevelManager {
public:
    /// Authored with the scene, in the order they are played.
    std::vector<SwipeTemplatePtr> levels;
    /// By `CubeType`.
    std::vector<MaterialPtr> levelMats;

    void Init() override;
    /// Missions know no packs: the pack flag changes nothing here.
    void InitForPacks() override { Init(); }

private:
    LevelSwipe* CreateBoard(int index);
};

}  // namespace game
