/*
 * Checks the countdown to an unlock in two halves: the time left with the text and gauge drawn
 * from it, and the stored form of the start date. The first test feeds one computed duration
 * through both display functions, so an error in the subtraction shows in all three expectations.
 * The second writes a date as text, reads it back, and tries text that must be refused.
 */
#include <gmock/gmock.h>

#include "game/rules/UnlockTimer.h"

namespace game {
// Stands in the type's own namespace because GoogleTest finds it by argument-dependent lookup when
// an expectation fails.
void PrintTo(const UnlockTimerText& text, std::ostream* out) {
    *out << text.days << " days " << text.hours << ":" << text.minutes << ":" << text.seconds;
}
}  // namespace game

namespace test {
namespace {

using namespace game;
using namespace std::chrono;

const UnlockClockTime kStart = sys_days(year(2026) / 5 / 2) + hours(13);

TEST(UnlockTimer, CountsAWeekDownAndTenHoursOffForEachVideo) {
    struct Case {
        const char* what;
        milliseconds since;
        int videos;
        hours left;
        UnlockTimerText shown;
        float gauge;
    };
    // Each row starts from 168 hours and takes off the wait and ten hours a video. For 50 hours
    // and 3 videos that is 168 - 50 - 30 = 88 hours, or 3 days and 16 hours. The duration itself
    // may go negative (168 - 2 - 300 = -134), while text and gauge stop at zero.
    const Case cases[] = {
        {"first view, an hour after the start",
         hours(1),
         0,
         hours(167),
         {"6", "23", "00", "00"},
         167.0f / 168},
        {"50 hours and 3 videos", hours(50), 3, hours(88), {"3", "16", "00", "00"}, 88.0f / 168},
        {"run out by waiting", hours(168), 0, hours(0), {"0", "00", "00", "00"}, 0},
        {"far below zero with many videos", hours(2), 30, hours(-134), {"0", "00", "00", "00"}, 0},
    };
    for (const Case& c : cases) {
        const milliseconds left = UnlockTimeLeft(kStart, kStart + c.since, c.videos);
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(UnlockTimerTextOf(left), c.shown) << c.what;
        EXPECT_FLOAT_EQ(UnlockGauge(left), c.gauge) << c.what;
    }
    // Thirty hours carry into 1 day and 6 hours, and the 999 milliseconds are dropped rather than
    // rounded up to a sixth second.
    EXPECT_EQ(UnlockTimerTextOf(hours(30) + minutes(7) + seconds(5) + milliseconds(999)),
              (UnlockTimerText{"1", "06", "07", "05"}));
}

TEST(UnlockTimer, TheStartIsStoredWithAPointAndReadFromEitherFormat) {
    // The fraction is 9/16, which a double holds exactly, so the comparisons below can ask for
    // equality.
    const double date = 46144.5625;
    EXPECT_EQ(StoredStartText(date), "46144.5625");
    EXPECT_EQ(ParseStoredStart(StoredStartText(date)), date);
    EXPECT_EQ(ParseStoredStart("46144,5625"), date) << "as a comma format wrote it";
    EXPECT_EQ(ParseStoredStart("46144"), 46144.0);
    for (const char* unreadable : {"", "soon", "46144.5.1", "1,234.5", "46144.5x", "inf", "nan"})
        EXPECT_EQ(ParseStoredStart(unreadable), std::nullopt) << unreadable;
}

}  // namespace
}  // namespace test
