#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "tools/levels/Solver.h"

namespace tools {

// Each writes a line per finding to `out` and returns how many faults it found.

/// Every board in the folder must load, be solvable and have the three-star count its fewest moves give.
int CheckBoards(const std::filesystem::path& folder, std::ostream& out, const SolveLimits& limits = {});

/// The three-star count that a board's fewest moves give: one spare move from four moves on, and another
/// from nine on.
int ThreeStarMovesFor(int fewestMoves);

/// The settings and the two configuration files under the assets root must load, and boards that can follow
/// one another in a level must be of one size: the camera is fitted to the first only.
int CheckSettings(std::ostream& out);

/// Every model under the assets root must load; a cube skin's model must be fit to be one; every board
/// skin's pictures and pieces must be there; and the chest room's, the shooter's, the paint mode's and the
/// boosters' models must have what their features need.
int CheckModels(std::ostream& out);

/// Every row of the translation table must have all fifteen languages, and every key that the C++ sources
/// in the folders name must have a row.
int CheckTexts(const std::vector<std::filesystem::path>& sourceFolders, std::ostream& out);

}  // namespace tools
