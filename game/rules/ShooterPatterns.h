#pragma once

#include <vector>

#include "engine/assets/Bitmap.h"

namespace game {

// The cube shooter's tower is built from block patterns drawn as small pictures, one storey each.

/// One storey's blocks: rows from the bottom up, each the x positions of its blocks in the order they
/// were found. A row may be empty.
struct CubeShooterPattern {
    std::vector<std::vector<float>> Points;

    int BlockCount() const;
    bool operator==(const CubeShooterPattern&) const = default;
};

/// Every pixel row is a pattern row, the bottom one first. Two white pixels side by side are a block at
/// half the first one's column, and the scan of the row goes on after them, so a run of three white
/// pixels is one block and blocks two pixels apart stand one unit apart.
CubeShooterPattern ScanPattern(const engine::Bitmap& image);

/// `id` brought within `count` patterns; 0 when there are none.
int ClampPatternID(int id, int count);

/// The patterns that may follow the one of `currentPatternID` (clamped into the list): every other one
/// whose bottom row has a block in a column of a block of its top row, columns counted in whole units.
/// When none has, [0], so that pattern 0 follows, even after itself.
std::vector<int> AdaptedPatternCandidates(const std::vector<CubeShooterPattern>& patterns,
                                          int currentPatternID);

/// The colour equality of the engine's colours: a summed squared difference below 1e-10.
bool SameColor(engine::Color a, engine::Color b);

/// The indexes of `defaultColors` that the shot cubes draw from: for each colour the last level used, in
/// order, the first index of that colour not taken yet. Every index when none matches.
std::vector<int> PossibleColorIndexes(const std::vector<engine::Color>& lastLevelColors,
                                      const std::vector<engine::Color>& defaultColors);

}  // namespace game
