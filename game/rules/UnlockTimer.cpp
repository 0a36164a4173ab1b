/*
 * Computes what is left of the unlock countdown and turns that into a gauge and a text, and
 * converts the stored start to and from text. The time left may be negative, so the gauge and the
 * text each stop at zero for themselves.
 */
#include "game/rules/UnlockTimer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace game {

using namespace std::chrono;

milliseconds UnlockTimeLeft(UnlockClockTime start, UnlockClockTime now, int videosWatched) {
    // After 24 hours and two videos, 168 - 24 - 20 = 124 hours are left. A start later than `now`
    // gives more than 168.
    return hours(kUnlockObjectiveHours) - (now - start) - hours(kHoursPerVideo) * videosWatched;
}

float UnlockGauge(milliseconds left) {
    // Counted in fractions of an hour, so that the gauge moves within the hour: 84 hours left give
    // 0.5.
    const float hoursLeft = duration<float, std::ratio<3600>>(left).count();
    return std::max(0.0f, hoursLeft / kUnlockObjectiveHours);
}

UnlockTimerText UnlockTimerTextOf(milliseconds left) {
    const auto twoDigits = [](long long value) {
        std::string digits = value < 10 ? "0" : "";
        digits += std::to_string(value);
        return digits;
    };
    // Part of a second is dropped: 90,061,500 ms become 90,061 s, shown as 1 day, 01, 01 and 01.
    const seconds whole = floor<seconds>(std::max(left, milliseconds(0)));
    const days wholeDays = floor<days>(whole);
    const hh_mm_ss rest(whole - wholeDays);
    return {std::to_string(wholeDays.count()), twoDigits(rest.hours().count()),
            twoDigits(rest.minutes().count()), twoDigits(rest.seconds().count())};
}

std::string StoredStartText(double oleDate) {
    // to_chars writes the shortest text that reads back the same, and never in the locale's format.
    char text[32];
    // No terminator is written, so the text's length comes from `written.ptr`.
    const auto written = std::to_chars(std::begin(text), std::end(text), oleDate);
    return std::string(text, written.ptr);
}

std::optional<double> ParseStoredStart(std::string_view text) {
    std::string number(text);
    // With a point or a second comma beside it, a comma stays and the parse stops there: "1,234.5"
    // is refused.
    if (std::ranges::count(number, ',') == 1 && std::ranges::count(number, '.') == 0)
        std::ranges::replace(number, ',', '.');
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // `from_chars` accepts a valid beginning, and also "inf" and "nan", so the end and the value
    // are both checked.
    if (number.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace game
