/*
 * Chooses a mission index, builds or adopts a board, and initialises it. The index also sets the
 * zone colour and is kept for a replay, so it is settled before the board's Init runs.
 */
#include "game/modes/LevelManagerSwipe.h"

#include "game/board/BoardPrefab.h"
#include "game/modes/LevelSwipe.h"
#include "game/root/R.h"
#include "game/screens/UIManager.h"

namespace game {

void LevelManagerSwipe::Init() {
    R& root = *R::get;
    scoreAtLevelBeginning = root.m_Bank;
    if (levels.empty()) return Log::Error("The swipe mode has no missions to play");

    const int count = static_cast<int>(levels.size());
    // Missions start over after the last one: with 20 of them, swipe level 23 plays index 3.
    int index = root.swipeLevel % count;
    LevelSwipe* board = nullptr;
    if (!transform()->children().empty()) {
        // A board placed in the scene is all there is to play.
        board = transform()->children().front()->gameObject()->GetComponent<LevelSwipe>();
    } else {
        // A replay from another build of the list must still land on a mission.
        if (R::restartLevel) index = std::clamp(R::restartLevelSwipe, 0, count - 1);
        board = CreateBoard(index);
    }
    level = board;
    if (!board) return;

    R::restartLevelSwipe = index;
    // Zones cycle through the colours: index 17 with 5 levels a zone and 3 colours gives zone 3,
    // so colour 0. The lower bounds of 1 prevent a division by zero.
    currentZoneID = index / std::max(levelsPerZone, 1) % std::max<int>(listZoneColors.size(), 1);
    board->Init();
    root.ui->PlaceAnchors();
}

LevelSwipe* LevelManagerSwipe::CreateBoard(int index) {
    const SwipeTemplate& mission = *levels[index];
    Level* board = InstantiateBoard(mission, transform(), [&mission](GameObject& object) -> Level* {
        return object.AddComponent<LevelSwipe>(mission);
    });
    board->levelMats = levelMats;
    board->transform()->SetLocalPosition(Vec3(0));
    board->transform()->localRotation = kNoRotation;
    board->transform()->localScale = Vec3(1);
    // The cast relies on InstantiateBoard returning the component that the lambda above adds.
    return static_cast<LevelSwipe*>(board);
}

}  // namespace game
