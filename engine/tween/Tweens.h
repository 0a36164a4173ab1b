#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return glm::mix(from, to, t);
}
inline Quat Lerp(const Quat& from, const Quat& to, float t) {
    return glm::slerp(from, to, t);
}

/// Creates and controls tweens. A tween plays from the moment it is made; when its target is destroyed it
/// ends without touching it and without a callback, so its functions may capture the target.
class Tweens {
public:
    /// Calls `apply` every frame with the eased progress from 0 to 1.
    static Tween Progress(const Object* target, float duration, std::function<void(float)> apply);

    /// Tweens any value to `end`, from what `get` returns when the delay is over.
    template <class T>
    static Tween To(const Object* target, auto get, auto set, T end, float duration) {
        return Progress(target, duration, [get, set, end, start = std::optional<T>()](float t) mutable {
            if (!start) start = get();
            set(t == 1 ? end : Lerp(*start, end, t));
        });
    }

    /// Tweens a field of `target`.
    template <class T>
    static Tween Field(const Object* target, T& field, T end, float duration) {
        return To(
            target, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
    }

    static Tween DelayedCall(const Object* target, float seconds, Action callback);

    static bool IsTweening(std::string_view id);
    static void Complete(std::string_view id);
    static void Kill(std::string_view id, bool complete = false);
    static void KillOn(const Object* target, bool complete = false);
    static void KillAll();
    static void SetCapacity(int tweens, int sequences);

private:
    friend class Runtime;
    friend class TweenSequence;
    static std::unique_ptr<Timeline> Release(const Timeline* timeline);
    static void Step();
    static void Reset();
};

}  // namespace engine
