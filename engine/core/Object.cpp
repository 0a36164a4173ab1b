/*
 * Gives each object a slot, reusing those of dead objects, and outdates old handles by raising the
 * slot's generation.
 */
#include "engine/core/Object.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

Object::Object() {
    if (freeSlots_.empty()) {
        id_.slot = static_cast<std::uint32_t>(generations_.size());
        // Starts at 1 because generation 0 marks an empty handle.
        generations_.push_back(1);
    } else {
        id_.slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    id_.generation = generations_[id_.slot];
}

Object::~Object() {
    // An old id {3, 1} no longer matches once slot 3 is at generation 2, even after another object
    // takes it.
    ++generations_[id_.slot];
    freeSlots_.push_back(id_.slot);
}

void detail::AbortOnEmptyRef() {
    Log::Error("An empty Ref was dereferenced: its object is destroyed or was never assigned");
    std::abort();
}

}  // namespace engine
