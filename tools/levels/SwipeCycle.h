#pragma once

#include <optional>
#include <vector>

#include "game/rules/LevelTemplate.h"

namespace tools {

/// The fewest moves in which one cycle of four swipes played over and over (right, down, left, up, or a
/// turn or mirror of it, begun on any of its swipes) clears the board, counting only the swipes that move
/// something; nothing when no such cycle clears it within `most` moves. A board that falls to this
/// asks nothing of the player but a rhythm.
std::optional<int> CycleMoves(const game::LevelTemplate& board, int most);

/// Whether the boards, played one after another on one budget, each fall to a repeated cycle within it.
bool FallsToACycle(const std::vector<const game::LevelTemplate*>& boards, int budget);

}  // namespace tools
