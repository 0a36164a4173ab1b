#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace game {

// Lives come back one at a time, a fixed period apart, counted from a stored deadline: nothing runs while
// the game is closed, and every reading first works out what has come back since.

using LifeClockTime = std::chrono::sys_seconds;

/// The refill period of `minutesBetweenLives`, rounded to the second, halves to even; none when it rounds
/// below a second or beyond what a count of seconds holds.
std::optional<int> LifePeriodSeconds(float minutesBetweenLives);

struct LifeRefill {
    int lives = 0;
    /// Seconds until the next life; meaningful only while a life is still missing.
    int timer = 0;
    /// The deadline to store, when it changed.
    std::optional<LifeClockTime> deadline;

    bool operator==(const LifeRefill&) const = default;
};

/// What a reading at `now` finds. A count at or above the full one is left as it is, lives given on top
/// of a full count included; `deadline` is none when the stored one cannot be read, which fills the
/// count. `timer` is what the last reading worked out, kept when nothing is missing.
LifeRefill RefillLives(int lives, int maxLives, std::optional<LifeClockTime> deadline, LifeClockTime now,
                       int periodSeconds, int timer);

/// What spending one life leaves, never below none; a deadline one period from `now` when the count was
/// full, since only then was no life on its way back. `timer` is left to the next reading.
LifeRefill SpendLife(int lives, int maxLives, LifeClockTime now, int periodSeconds, int timer);

/// Every wait the game counts down reads alike: "29:59", or "1:10:00" from an hour on. Nothing below zero.
std::string WaitText(int seconds);

}  // namespace game
