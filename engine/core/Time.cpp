/*
 * Keeps one clock for the whole program: game time grows by the steps given to Advance, while
 * realtime measures from an instant that Reset moves to now.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {
namespace {
auto launch = std::chrono::steady_clock::now();
}

double Time::realtime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count();
}

void Time::Reset() {
    launch = std::chrono::steady_clock::now();
    time_ = 0;
    deltaTime_ = 0;
    frameCount_ = 0;
    targetFrameRate = 60;
}

void Time::Advance(float seconds) {
    deltaTime_ = seconds;
    time_ += seconds;
    ++frameCount_;
}

}  // namespace engine
