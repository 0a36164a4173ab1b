#pragma once

#include <functional>
#include <vector>

namespace engine {

/// The statics that outlive a scene load but not a run. Each class that has some registers them beside
/// their declarations; `ResetAll`, which every launch runs, puts each back as a fresh process has it.
/// A `Ref` needs no registering: it reads as gone once its object is.
class RunState {
public:
    using Reset = std::function<void()>;

    RunState() = delete;

    /// Remembers the values that `statics` hold now (their declared ones, at static initialisation) and
    /// restores them at every reset; an event loses its handlers instead. Returns that reset.
    template <class... T>
    static Reset Keep(T&... statics) {
        return Register([resets = std::vector<Reset>{ResetOf(statics)...}] {
            for (const Reset& reset : resets) reset();
        });
    }

    /// For state with a reset of its own. Returns `reset`.
    static Reset Register(Reset reset);
    static void ResetAll();

private:
    template <class T>
    static Reset ResetOf(T& value) {
        if constexpr (requires { value.Clear(); }) {
            return [&value] { value.Clear(); };
        } else {
            return [&value, launch = value] { value = launch; };
        }
    }
};

}  // namespace engine
