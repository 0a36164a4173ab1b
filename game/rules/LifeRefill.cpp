/*
 * Computes lives from a stored deadline and the current time, without any running timer.
 * RefillLives turns the time since the deadline into lives gained and a new deadline, and
 * SpendLife starts the countdown when a full count is first broken. Both return a result for the
 * caller to store, and an empty deadline in it means that the stored one stays.
 */
#include "game/rules/LifeRefill.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace game {
namespace {

using std::chrono::seconds;

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

/// A deadline years away, from a clock set back or an edited store, still gives a count of seconds.
int ClampedSeconds(seconds span) {
    constexpr long long kMost = std::numeric_limits<int>::max();
    // The bounds are symmetric, so a clamped result can be negated without overflow.
    return static_cast<int>(std::clamp<long long>(span.count(), -kMost, kMost));
}

}  // namespace

std::optional<int> LifePeriodSeconds(float minutesBetweenLives) {
    const float period = std::nearbyint(minutesBetweenLives * static_cast<float>(kSecondsPerMinute));
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(period >= 1 && period <= static_cast<float>(std::numeric_limits<int>::max() / 2)))
        return std::nullopt;
    return static_cast<int>(period);
}

LifeRefill RefillLives(int lives, int maxLives, std::optional<LifeClockTime> deadline, LifeClockTime now,
                       int periodSeconds, int timer) {
    if (lives >= maxLives) return {lives, timer, std::nullopt};
    if (!deadline) return {maxLives, 0, now};

    const seconds span = *deadline - now;
    if (span > seconds(0)) return {lives, ClampedSeconds(span), std::nullopt};

    const long long passed = -span.count();
    const long long period = periodSeconds;
    // The life due at the deadline itself counts, hence the added period. With a period of 1800
    // and 4000 seconds passed, 5800 / 1800 gives 3 lives and the next is due in 1400 seconds. The
    // period must be at least 1, as it is a divisor.
    const long long gained = (passed + period) / period;
    const int refilled = static_cast<int>(std::min<long long>(lives + gained, maxLives));
    // Nothing is left to wait for, so no new deadline is given and the timer is zero or negative.
    if (refilled >= maxLives) return {refilled, ClampedSeconds(span), std::nullopt};
    // On the grid of the old deadline, so that time spent away is not lost to rounding.
    const int untilNext = static_cast<int>(period - passed % period);
    return {refilled, untilNext, now + seconds(untilNext)};
}

LifeRefill SpendLife(int lives, int maxLives, LifeClockTime now, int periodSeconds, int timer) {
    const int left = std::max(lives - 1, 0);
    if (lives != maxLives) return {left, timer, std::nullopt};
    return {left, timer, now + seconds(periodSeconds)};
}

std::string WaitText(int seconds) {
    seconds = std::max(seconds, 0);
    const int hours = seconds / kSecondsPerHour;
    // The second 60 is minutes per hour: 4200 seconds are 70 minutes, shown as 1:10:00.
    const int minutes = seconds / kSecondsPerMinute % kSecondsPerMinute;
    char text[32];
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%d:%02d:%02d", hours, minutes, seconds % kSecondsPerMinute);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds % kSecondsPerMinute);
    }
    return text;
}

}  // namespace game
