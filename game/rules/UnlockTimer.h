#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The paint mode's unlock timer counts a week down from its start, and every video watched on its page takes
// ten hours off.

using UnlockClockTime = std::chrono::sys_time<std::chrono::milliseconds>;

inline constexpr int kUnlockObjectiveHours = 168;
inline constexpr int kHoursPerVideo = 10;

/// What is left of the countdown at `now`; below zero once it is over, by waiting or by videos.
std::chrono::milliseconds UnlockTimeLeft(UnlockClockTime start, UnlockClockTime now, int videosWatched);
/// The share of the countdown that is left, for the gauge: never below 0.
float UnlockGauge(std::chrono::milliseconds left);

/// The countdown as its page shows it: whole days, then the hours, minutes and seconds of the rest, each of
/// those with two digits. Nothing below zero.
struct UnlockTimerText {
    std::string days, hours, minutes, seconds;

    bool operator==(const UnlockTimerText&) const = default;
};
UnlockTimerText UnlockTimerTextOf(std::chrono::milliseconds left);

/// The stored start: an OLE Automation date as decimal text with a "." whatever the device's number format,
/// so that a start written under one format reads the same under another.
std::string StoredStartText(double oleDate);
/// Reads a stored start; a "," stands for the point, as an older save written in a comma format has it.
/// None for anything else that is not a finite number.
std::optional<double> ParseStoredStart(std::string_view text);

}  // namespace game
