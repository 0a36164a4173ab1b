#pragma once

#include <concepts>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
[[noreturn]] void AbortOnEmptyRef();
}

/// A weak handle that reads as null once its object is destroyed. Anything kept across frames is held
/// through one; a raw pointer is good until the end of the frame, when destroys are carried out.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), id_(object ? object->id() : Object::Id{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    T* get() const { return Object::IsAlive(id_) ? object_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Object::IsAlive(id_)) detail::AbortOnEmptyRef();
        return object_;
    }

    /// True when the handle was given an object that has been destroyed since.
    bool expired() const { return object_ && !Object::IsAlive(id_); }

private:
    T* object_ = nullptr;
    Object::Id id_;
};

}  // namespace engine
