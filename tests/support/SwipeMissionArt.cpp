/*
 * Builds a swipe mission from a drawing, starts the game on it and plays it. The drawing becomes a
 * board file plus a mission list that names it, both written before the scene loads. Playing then
 * repeats one round: wait until the board takes a swipe, let the level tool choose one from a copy
 * of the board's state, flick, and wait for the move to end.
 */
#include "tests/support/SwipeMissionArt.h"

#include <nlohmann/json.hpp>

#include "game/modes/LevelManagerSwipe.h"
#include "game/modes/LevelSwipe.h"
#include "game/root/RemoteConfigLoader.h"
#include "tools/levels/SwipeMissions.h"

namespace test {

std::string SwipeMissionArt::ToJson() const {
    // Two columns on either side: the rim and the goals. With the default sides a room row "....."
    // becomes "#B.....D#", nine wide, below a goal row "#AAAAAAA#". The room needs at least one
    // row, and rows of equal width.
    const std::size_t width = room[0].size() + 4;
    std::vector<std::string> rows{std::string(width, '#'), "#" + std::string(width - 2, sides[0]) + "#"};
    for (const std::string& line : room) rows.push_back(Concat("#", sides[1], line, sides[3], "#"));
    rows.push_back("#" + std::string(width - 2, sides[2]) + "#");
    rows.push_back(std::string(width, '#'));

    nlohmann::json mission = nlohmann::json::parse(BoardArt{rows, nbMoves3Star}.ToJson());
    const char* walls[] = {"upWallGoal", "leftWallGoal", "downWallGoal", "rightWallGoal"};
    // Colours are stored as numbers, 'A' as 0 up to 'D' as 3, while the keys below count from 1:
    // cube1Needed belongs to 'A'.
    for (int side = 0; side < 4; ++side) mission[walls[side]] = sides[side] - 'A';
    mission["cubesToSwipeGoal"] = cubesToSwipeGoal;
    for (int color = 0; color < 4; ++color) mission[Concat("cube", color + 1, "Needed")] = cubeNeeded[color];
    mission["newCubesSpawnDuration"] = 0.2;
    mission["oneCubeSpawnDuration"] = 0.15;
    mission["cubePrefabs"] = nlohmann::json::array();
    for (int color = 0; color < 4; ++color) mission["cubePrefabs"].push_back({{"type", color}});
    return mission.dump();
}

void PlayMission(HeadlessGame& game, const SwipeMissionArt& art, game::swipe::RefillShares shares) {
    game.temp.Write("SwipeLevels/Drawn.json", art.ToJson());
    const nlohmann::json list = {{"percentageOfGridToRespawn", shares.percentageOfGridToRespawn},
                                 {"minPercentageOfGridFilled", shares.minPercentageOfGridFilled},
                                 {"levels", {"Drawn"}}};
    game.temp.Write("SwipeMissions.json", list.dump());
    game::RemoteConfigLoader::Use(game.config);
    game.LoadScene("MainSwipe");
}

bool IsReadyForASwipe() {
    const R* root = R::get;
    // The cast gives null when the level on screen is not a swipe board, which then counts as not
    // ready.
    const auto* board = root ? dynamic_cast<const LevelSwipe*>(root->levelManager->level.get()) : nullptr;
    return board && root->controls->isOn && !board->onMove && board->notSetYetCubes == 0 &&
           root->controls->sinceLastMoveCounter > 0.5f;
}

bool PlaySwipesUntil(HeadlessGame& game, const std::function<bool()>& done, int moves) {
    for (int swipe = 0; swipe < moves && !done(); ++swipe) {
        if (!game.StepUntil([&] { return done() || IsReadyForASwipe(); })) return false;
        // The wait also ends when the goal is reached, perhaps with the board not ready for a
        // swipe.
        if (done()) break;
        const auto& manager = dynamic_cast<const LevelManagerSwipe&>(*R::get->levelManager);
        const auto& board = dynamic_cast<const LevelSwipe&>(*manager.level);
        tools::SwipePosition position{{}, board.totalCubesSwiped, board.cubesSwipedDico};
        for (const Cube* cube : board.listCubes) position.cubes.push_back(*cube);
        const std::optional<Direction> direction =
            tools::ChooseSwipe(*manager.levels[R::restartLevelSwipe], position);
        if (!direction) return false;
        game.Flick(*direction);
        // Lets the move end before `done` is asked again, so the last swipe allowed still counts.
        game.StepUntil([] { return !R::get->levelManager->level->onMove; });
    }
    return done();
}

}  // namespace test
