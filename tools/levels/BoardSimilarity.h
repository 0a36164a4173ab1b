#pragma once

#include "game/rules/LevelTemplate.h"

namespace tools {

/// The same for two boards that play alike: one is the other turned, mirrored or with its colours swapped.
/// Two boards with one key are one puzzle to the player, however the files differ.
std::string SimilarityKey(const game::LevelTemplate& board);

}  // namespace tools
