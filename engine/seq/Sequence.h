#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Event.h"

namespace engine {

/// Where a running sequence stands: its innermost coroutine and what that one waits for.
struct Suspension {
    enum class Kind { Seconds, EndOfFrame, Condition };

    std::coroutine_handle<> coroutine;
    Kind kind = Kind::Seconds;
    long frame = 0;
    double time = 0;
    float seconds = 0;
    const std::function<bool()>* condition = nullptr;
};

/// The return type of a timed sequence: a coroutine started with `Component::StartSequence` or awaited by
/// another. Take parameters by value, and never make a capturing lambda one: both outlive the call.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        Suspension* suspension = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a sequence starts it at once and goes on in the frame it ends.
    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle_.promise().suspension = caller.promise().suspension;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {}

private:
    friend class SequenceScheduler;
    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Ends on the first later frame by which that much game time has passed.
class [[nodiscard]] Wait : public std::suspend_always {
public:
    explicit Wait(float seconds) : seconds_(seconds) {}
    void await_suspend(Sequence::Handle waiter) const;

private:
    float seconds_;
};

inline Wait NextFrame() {
    return Wait(0);
}

/// Ends after the next LateUpdate.
class [[nodiscard]] EndOfFrame : public std::suspend_always {
public:
    void await_suspend(Sequence::Handle waiter) const;
};

/// Tested at once and then every frame. GCC 12 destroys the captures of a lambda written inside a
/// `co_await` twice, so capture only pointers, handles, numbers and references there.
class [[nodiscard]] Until : public std::suspend_always {
public:
    explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const { return condition_(); }
    void await_suspend(Sequence::Handle waiter) const;

private:
    std::function<bool()> condition_;
};

struct RunningSequence;

class SequenceHandle {
public:
    SequenceHandle() = default;
    bool IsRunning() const;
    /// A sequence that stops itself still runs on to its next wait.
    void Stop();

private:
    friend class SequenceScheduler;
    Ref<RunningSequence> running_;
};

}  // namespace engine
