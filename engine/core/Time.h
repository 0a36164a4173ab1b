#pragma once

namespace engine {

/// Slack for comparing spans of game time, so that nine frames of 1/60 s count as 0.15 s. Waits and tweens
/// share it and so agree on the frame a span ends.
inline constexpr double kTimeTolerance = 1e-5;

class Time {
public:
    /// Game seconds since launch: the sum of all steps.
    static double time() { return time_; }
    static float deltaTime() { return deltaTime_; }
    static long frameCount() { return frameCount_; }
    /// Seconds since launch by the machine's clock. Game rules never read it.
    static double realtime();

    /// What the game asks the front end to pace itself to.
    static inline int targetFrameRate = 60;

private:
    friend class Runtime;
    static void Reset();
    static void Advance(float seconds);

    static inline double time_ = 0;
    static inline float deltaTime_ = 0;
    static inline long frameCount_ = 0;
};

}  // namespace engine
