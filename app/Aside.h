#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "app/Shares.h"

namespace app {

/// Work done ahead of need on a thread that gives way to all others, as do the threads it shares its work
/// with. Nothing waits for it unless it asks to: what wants the result before it is ready does without it.
/// Dropped, it asks the work to stop.
template <class Result>
class Aside {
public:
    Aside() = default;
    /// `work(stop)` gives up soon after `stop` turns true.
    template <class Work>
    explicit Aside(Work work) : stop_(std::make_shared<std::atomic<bool>>(false)) {
        result_ = std::async(std::launch::async, [work = std::move(work), stop = stop_] {
            GiveWayToAll();
            return work(*stop);
        });
    }
    Aside(Aside&&) noexcept = default;
    Aside& operator=(Aside&& other) noexcept {
        Stop();
        result_ = std::move(other.result_);
        stop_ = std::move(other.stop_);
        return *this;
    }
    ~Aside() { Stop(); }

    /// Whether the work is going on or has left a result to take.
    bool pending() const { return result_.valid(); }
    bool ready() const {
        return pending() && result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// Once it is ready.
    Result Take() { return result_.get(); }

private:
    void Stop() {
        if (stop_) stop_->store(true);
    }

    std::shared_ptr<std::atomic<bool>> stop_;
    std::future<Result> result_;
};

}  // namespace app
