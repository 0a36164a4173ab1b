#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {

/// Which object of a cloned hierarchy stands for which original.
class CloneMap {
public:
    void Add(const Object* original, Object* clone) { clones_[original] = clone; }

    /// References that lead out of the cloned hierarchy stay as they are.
    template <class T>
    void Relink(Ref<T>& reference) const {
        const auto found = clones_.find(reference.get());
        if (found != clones_.end()) reference = static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> clones_;
};

}  // namespace engine
