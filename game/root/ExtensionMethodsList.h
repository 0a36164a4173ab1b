/*
 * Wrappers over vector operations that take a pointer: a null list or a bad index logs a warning
 * and changes nothing.
 */
#pragma once

#include "game/Prelude.h"
#include "game/rules/ListShuffle.h"

namespace game::ExtensionMethodsList {

template <class T>
void Swap(std::vector<T>* list, std::size_t a, std::size_t b) {
    if (!list) return Log::Warning("Can't swap indexes, the list is null");
    // Testing the larger index covers both: with 3 elements, index 3 is refused, and an empty list
    // refuses every pair.
    if (std::max(a, b) >= list->size()) {
        return Log::Warning("Can't swap indexes, the list is out of range : ", std::max(a, b), " > ",
                            list->size());
    }
    std::swap((*list)[a], (*list)[b]);
}

template <class T>
void Shuffle(std::vector<T>* list) {
    if (!list) return Log::Warning("Can't shuffle, the list is null");
    ShuffleList(*list);
}

}  // namespace game::ExtensionMethodsList
