#pragma once

#include <filesystem>

#include "game/rules/LevelTemplate.h"

namespace tools {

struct ReplayOptions {
    /// Drives the picks of the bonus and star cubes.
    int seed = 0;
    /// Tries for a bonus cube, as the game does on a level where one is due.
    bool withBonusCube = false;
};

/// The board after `moves`, as JSON: each cube where it stands, and under "board" the board file of the cubes
/// left, which `ReadBoardOrReplay` reads back. Play stops where the game would stop taking swipes: at a win,
/// or when a countdown runs out. It fails on a letter that is not a move.
engine::Result<std::string> Replay(const game::LevelTemplate& board, const std::string& moves,
                                   const ReplayOptions& options);

/// A board file, or the board that a replay's report holds.
engine::Result<game::LevelTemplate> ReadBoardOrReplay(const std::filesystem::path& file);

}  // namespace tools
