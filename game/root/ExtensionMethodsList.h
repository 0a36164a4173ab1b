#pragma once

#include "engine/core/Random.h"
#include "game/Prelude.h"

namespace game::ExtensionMethodsList {

template <class T>
void Swap(std::vector<T>* list, std::size_t a, std::size_t b) {
    if (!list) return Log::Warning("Can't swap indexes, the list is null");
    if (std::max(a, b) >= list->size()) {
        return Log::Warning("Can't swap indexes, the list is out of range : ", std::max(a, b), " > ",
                            list->size());
    }
    std::swap((*list)[a], (*list)[b]);
}

template <class T>
void Shuffle(std::vector<T>* list) {
    if (!list) return Log::Warning("Can't shuffle, the list is null");
    for (std::size_t i = 0; i < list->size(); ++i) Swap(list, i, Random::Index(list->size()));
}

}  // namespace game::ExtensionMethodsList
