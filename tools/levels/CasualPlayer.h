#pragma once

#include <cstdint>
#include <vector>

#include "game/rules/LevelTemplate.h"

namespace tools {

/// How many times the simulated player tries a level, and the seed of its whims.
struct CasualPlay {
    /// The win rate is the share of these that are won.
    int tries = 100;
    /// The same seed and the same boards give the same win rate, on every machine.
    std::uint64_t seed = 1;
};

/// The share, 0 to 1, of tries in which a simulated casual player clears the boards one after another, as a
/// level plays them, on one budget of `budget` moves, without letting a countdown run out.
///
/// The player looks one swipe ahead only. It weighs each swipe by the cubes it collects, by how much nearer
/// it brings the rest to a goal of their colour, and against a countdown it would run out; it picks loosely
/// by those weights, and one swipe in five on a whim. It takes a swipe that clears the board when it sees
/// one. It is a yardstick, not a person: a harder board gets a lower rate, and the same board always the same
/// one.
double CasualWinRate(const std::vector<const game::LevelTemplate*>& boards, int budget,
                     const CasualPlay& play = {});
double CasualWinRate(const game::LevelTemplate& board, int budget, const CasualPlay& play = {});

}  // namespace tools
