#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace app {

/// Holds the main loop to a frame rate. Where the display's refresh does that already, it never sleeps.
class FramePacer {
public:
    /// Returns the seconds that the new frame stands for.
    float WaitForNextFrame(int framesPerSecond) {
        // After a stall, such as the window being dragged, the game goes on rather than leaping ahead.
        constexpr float kLongestFrame = 0.1f;
        std::this_thread::sleep_until(due_);
        const Clock::time_point now = Clock::now();
        const Clock::duration period =
            Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        due_ = std::max(due_ + period, now);
        const std::chrono::duration<float> elapsed = now - last_;
        last_ = now;
        return std::min(elapsed.count(), kLongestFrame);
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

}  // namespace app
