#pragma once

#include "game/rules/LevelTemplate.h"

namespace tools {

inline constexpr std::size_t kDefaultPositionLimit = 500'000;

/// A shortest string of moves that clears the board before any countdown runs out, found breadth first.
/// It fails when there is none, or when `positionLimit` positions did not settle the question.
engine::Result<std::string> Solve(const game::LevelTemplate& board,
                                  std::size_t positionLimit = kDefaultPositionLimit);

}  // namespace tools
