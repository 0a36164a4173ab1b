#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game {

/// Swaps each item in turn with one drawn from the whole list. Not an even shuffle, but the one that the
/// game's draws have always followed, so that a seed gives the same order.
template <class T>
void ShuffleList(std::vector<T>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) std::swap(list[i], list[Random::Index(list.size())]);
}

}  // namespace game
