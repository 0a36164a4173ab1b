#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Base of everything a `Ref` can point at. Each object holds a slot whose generation changes when the
/// object dies, which is how handles notice without the object having to know them.
class Object {
public:
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        bool operator==(const Id&) const = default;
    };

    Object();
    /// A copy is another object: handles to the original keep pointing at the original.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Id id() const { return id_; }
    static bool IsAlive(Id id) { return id.generation != 0 && generations_[id.slot] == id.generation; }

private:
    static inline std::vector<std::uint32_t> generations_;
    static inline std::vector<std::uint32_t> freeSlots_;
    Id id_;
};

}  // namespace engine
