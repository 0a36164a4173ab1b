/*
 * Converts points in time to and from two outside forms: UTC text to the second, and the OLE
 * Automation count of days with the time as a fraction. Both readers return nothing for input
 * outside what they accept.
 */
#include "engine/platform/DateTime.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

using namespace std::chrono;

constexpr sys_days kOleEpoch = year(1899) / December / 30;
constexpr double kMillisecondsPerDay = 86'400'000;
// The format covers the years 100 to 9999.
constexpr double kOleMin = -657'435;
constexpr double kOleMax = 2'958'466;

}  // namespace

std::string FormatUniversal(DateTime time) {
    // Rounds down before 1970 as well, where a cast would round towards zero and leave a negative
    // time of day.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ldZ", int{date.year()},
                  unsigned{date.month()}, unsigned{date.day()}, clock.hours().count(),
                  clock.minutes().count(), clock.seconds().count());
    return text;
}

std::optional<DateTime> ParseUniversal(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2dZ", &y, &mo, &d, &h, &mi, &s) != 6)
        return std::nullopt;
    const year_month_day date = year(y) / mo / d;
    // Turns away days such as 30 February before the date is used.
    if (!date.ok()) return std::nullopt;
    const DateTime time = sys_days(date) + hours(h) + minutes(mi) + seconds(s);
    // Writing it back catches what scanning lets through: hour 25, missing zeros, trailing text.
    return FormatUniversal(time) == text ? std::optional(time) : std::nullopt;
}

double ToOADate(DateTime time) {
    const sys_days midnight = floor<days>(time);
    const double wholeDays = (midnight - kOleEpoch).count();
    const double fraction = (time - midnight).count() / kMillisecondsPerDay;
    // Before the epoch only the day is negative: -1.25 is 29 December, 06:00.
    return wholeDays < 0 ? wholeDays - fraction : wholeDays + fraction;
}

std::optional<DateTime> FromOADate(double date) {
    // The negated form also rejects NaN, for which both comparisons are false. The range keeps the
    // cast to int below within bounds.
    if (!(date > kOleMin && date < kOleMax)) return std::nullopt;
    double wholeDays = 0;
    // The fraction counts forward from midnight whatever the sign: -0.25 and 0.25 both give 30
    // December 1899, 06:00, and 2.5 gives 1 January 1900, 12:00.
    const double fraction = std::abs(std::modf(date, &wholeDays));
    return kOleEpoch + days(static_cast<int>(wholeDays)) +
           milliseconds(std::llround(fraction * kMillisecondsPerDay));
}

}  // namespace engine
