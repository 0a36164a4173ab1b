/*
 * Checks the arithmetic of lives that come back with time: what a reading of the clock returns,
 * what spending a life starts, how long a period is and how a wait is written. The rules take the
 * current time as an argument, so the tests run against a fixed instant and need no real clock.
 * Expected results are compared as whole LifeRefill values.
 */
#include <gmock/gmock.h>

#include <limits>

#include "game/rules/LifeRefill.h"

namespace game {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of LifeRefill.
void PrintTo(const LifeRefill& refill, std::ostream* out) {
    *out << refill.lives << " lives, " << refill.timer << " s to the next, deadline ";
    // An empty deadline means that the stored one stays as it is.
    if (refill.deadline) {
        *out << refill.deadline->time_since_epoch().count();
    } else {
        *out << "unchanged";
    }
}
}  // namespace game

namespace test {
namespace {

using namespace game;
using namespace std::chrono;

constexpr int kPeriod = 1800;
constexpr int kMax = 5;
// An odd value no calculation here yields, so finding it in a result shows that the earlier timer
// was passed through.
constexpr int kEarlierTimer = 77;
const LifeClockTime kNow = sys_days(year(2026) / 3 / 14) + hours(9);

TEST(LifeRefill, ReadingsReturnWhatTheClockHasBroughtBack) {
    struct Case {
        const char* what;
        int lives;
        std::optional<LifeClockTime> deadline;
        LifeRefill found;
    };
    // With 4000 s since the deadline, the deadline itself brings one life and 4000 / 1800 two
    // more, so 1 becomes 4; 400 s of the next period are gone, leaving 1400. Starting from 2 the
    // count is full, so no new deadline is set and the timer keeps the raw difference, -4000.
    // Differences too large for an int are clamped.
    const Case cases[] = {
        {"full: nothing to do", 5, kNow - hours(5), {5, kEarlierTimer, std::nullopt}},
        {"a gift on top of a full count stays", 6, kNow - hours(5), {6, kEarlierTimer, std::nullopt}},
        {"the next life still on its way", 2, kNow + seconds(100), {2, 100, std::nullopt}},
        {"the deadline just reached", 2, kNow, {3, kPeriod, kNow + seconds(kPeriod)}},
        {"one second short of a second life", 3, kNow - seconds(1799), {4, 1, kNow + seconds(1)}},
        {"three periods and some, from one", 1, kNow - seconds(4000), {4, 1400, kNow + seconds(1400)}},
        {"three periods and some, from two", 2, kNow - seconds(4000), {5, -4000, std::nullopt}},
        {"away for over a century",
         0,
         sys_days(year(1900) / 1 / 1),
         {5, std::numeric_limits<int>::min() + 1, std::nullopt}},
        {"a deadline years away",
         0,
         sys_days(year(9999) / 1 / 1),
         {0, std::numeric_limits<int>::max(), std::nullopt}},
        {"a deadline that cannot be read", 2, std::nullopt, {5, 0, kNow}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RefillLives(c.lives, kMax, c.deadline, kNow, kPeriod, kEarlierTimer), c.found) << c.what;
}

TEST(LifeRefill, ALifeSpentFromFullStartsTheWaitForTheNext) {
    // Only a spend from exactly the maximum sets a deadline: below it a wait is already running,
    // and 6 of 5 still leaves a full count.
    const std::tuple<int, int, LifeRefill> cases[] = {
        {5, 5, {4, kEarlierTimer, kNow + seconds(kPeriod)}},
        {3, 5, {2, kEarlierTimer, std::nullopt}},
        {0, 5, {0, kEarlierTimer, std::nullopt}},
        {6, 5, {5, kEarlierTimer, std::nullopt}},
        {1, 1, {0, kEarlierTimer, kNow + seconds(kPeriod)}},
        // None left of one: the running wait is not pushed back.
        {0, 1, {0, kEarlierTimer, std::nullopt}},
    };
    for (const auto& [lives, maxLives, left] : cases)
        EXPECT_EQ(SpendLife(lives, maxLives, kNow, kPeriod, kEarlierTimer), left)
            << lives << " of " << maxLives;
}

TEST(LifeRefill, ThePeriodIsWholeSecondsAndAtLeastOne) {
    // Halves round to the even second: 0.375 min is 22.5 s and gives 22, 0.625 min is 37.5 s and
    // gives 38. A result of zero or one beyond int gives no period.
    const std::pair<float, std::optional<int>> cases[] = {
        {30, 1800},        {0.5f, 30},         {0.375f, 22},
        {0.625f, 38},      {0.0125f, 1},       {0.005f, std::nullopt},
        {0, std::nullopt}, {-2, std::nullopt}, {1e30f, std::nullopt},
    };
    for (const auto& [minutes, period] : cases) EXPECT_EQ(LifePeriodSeconds(minutes), period) << minutes;
}

TEST(LifeRefill, TheWaitReadsInMinutesUntilItTakesHours) {
    const std::pair<int, const char*> cases[] = {
        {1799, "29:59"},   {300, "05:00"},    {0, "00:00"},        {-5, "00:00"},
        {3600, "1:00:00"}, {4200, "1:10:00"}, {36000, "10:00:00"}, {360000, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(WaitText(seconds), text) << seconds;
}

}  // namespace
}  // namespace test
