/*
 * Checks the arithmetic behind the level map, its events, the mission button and the menu's pager
 * and tabs. Clock readings and random draws are passed in as arguments, so the tests need no
 * set-up and share no state. Several walk tables with cases on both sides of a limit.
 */
#include <gmock/gmock.h>

#include "game/rules/LevelMapRules.h"
#include "game/rules/MapEventRules.h"
#include "game/rules/MenuRules.h"
#include "game/rules/MissionCooldown.h"

namespace test {
namespace {

using namespace game;
using State = LevelMapState;

TEST(LevelMapRules, TheMapKeepsTwoLevelsBelowTheCurrentOneOnceThereAreTwo) {
    struct Case {
        int last;
        int index;
        MapNodeSetup instant;
        State unlocking;
    };
    // The lowest node shows level max(1, last - 1): with last 7 that is 6, so node 2 is the
    // current level 8. With 5 as the third argument levels 5 and 10 have a star, while 7, 8 and 39
    // have none.
    const Case cases[] = {
        {0, 0, {1, State::Current, 0, false}, State::Locked},
        {0, 4, {5, State::Locked, 4, true}, State::Locked},
        {1, 0, {1, State::Played, 0, false}, State::Played},
        {1, 1, {2, State::Current, 1, false}, State::Locked},
        {7, 1, {7, State::Played, 6, false}, State::Played},
        {7, 2, {8, State::Current, 7, false}, State::Locked},
        {7, 4, {10, State::Locked, 9, true}, State::Locked},
        {36, 4, {39, State::Locked, 38, false}, State::Locked},
    };
    for (const Case& c : cases) {
        const MapNodeSetup node = InstantNode(c.index, c.last, 5);
        EXPECT_EQ(std::tuple(node.levelNumber, node.state, node.bossIndex, node.hasStar),
                  std::tuple(c.instant.levelNumber, c.instant.state, c.instant.bossIndex, c.instant.hasStar))
            << c.last << " node " << c.index;
        // Differs from InstantNode at the current node, which is still Locked here.
        EXPECT_EQ(UnlockingNode(c.index, c.last, 5).state, c.unlocking) << c.last << " node " << c.index;
    }
    EXPECT_EQ(JustWonNodeIndex(0), std::nullopt) << "no level lies behind the first";
    EXPECT_EQ(JustWonNodeIndex(1), 0);
    // With last 40 the lowest node is level 39, so the level just won sits on node 1.
    EXPECT_EQ(JustWonNodeIndex(40), 1);
}

TEST(LevelMapRules, TheFirstNodesSitHigherAndTheViewFollowsTheFocus) {
    EXPECT_EQ(OffsetBottomFor(0, -250), 500);
    EXPECT_EQ(OffsetBottomFor(1, -250), 250);
    EXPECT_EQ(OffsetBottomFor(2, -250), -250);
    EXPECT_FLOAT_EQ(ScrollPositionFor(0), -0.26f);
    EXPECT_FLOAT_EQ(ScrollPositionFor(2), 0);
}

TEST(LevelMapRules, EveryTenthLevelHandsTheMapToTheNextColourAndTheColoursWrap) {
    EXPECT_EQ(ZoneBackdropAt(9, 5), std::nullopt);
    EXPECT_EQ(ZoneBackdropAt(10, 0), std::nullopt) << "no colours, nothing to divide by";
    // Level 50 with 5 colours: (50 - 1) / 10 = 4 lies below, and the next, 5, wraps to 0.
    const std::tuple<int, int, int> tenths[] = {{10, 0, 1}, {40, 3, 4}, {50, 4, 0}, {60, 0, 1}};
    for (const auto& [level, below, above] : tenths) {
        const std::optional<ZoneBackdrop> backdrop = ZoneBackdropAt(level, 5);
        ASSERT_TRUE(backdrop) << level;
        EXPECT_EQ(std::pair(backdrop->background, backdrop->next), std::pair(below, above)) << level;
        EXPECT_EQ(ZoneColourIndex(level, 5), below) << "a tenth level closes its block";
    }
}

TEST(MissionCooldown, RunsWithinOneLocalDay) {
    constexpr int kHour = 3600;
    struct Case {
        int now;
        int lastStart;
        MissionButtonState state;
    };
    // The cooldown must be exceeded: exactly 3600 seconds after a start the timer still runs, one
    // second later the button is free. A start of 0 counts as midnight, and a start later than now
    // gives Free.
    const Case cases[] = {
        {SecondsOfDay(0, 30, 0), 0, MissionButtonState::OnTimer},  // never started, in the first hour
        {SecondsOfDay(1, 0, 1), 0, MissionButtonState::Free},
        {SecondsOfDay(12, 0, 0), SecondsOfDay(11, 30, 0), MissionButtonState::OnTimer},
        {SecondsOfDay(12, 0, 0), SecondsOfDay(11, 0, 0), MissionButtonState::OnTimer},
        {SecondsOfDay(12, 0, 1), SecondsOfDay(11, 0, 0), MissionButtonState::Free},
        {SecondsOfDay(0, 10, 0), SecondsOfDay(23, 30, 0), MissionButtonState::Free},  // after midnight
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MissionStateAtMapStart({false, 20, 15, c.now, c.lastStart, kHour}), c.state)
            << c.now << " after " << c.lastStart;
    }
    // At 05:00 the cooldown is over, so Hidden comes from the flag here and from 14 being below 15
    // in the next call.
    EXPECT_EQ(MissionStateAtMapStart({true, 20, 15, kHour * 5, 0, kHour}), MissionButtonState::Hidden);
    EXPECT_EQ(MissionStateAtMapStart({false, 14, 15, kHour * 5, 0, kHour}), MissionButtonState::Hidden);
    EXPECT_EQ(MissionTimeLeft(0, SecondsOfDay(0, 30, 0), kHour), 1800);
}

TEST(MapEventRules, NodesCarryEventsEveryThirdLevelPastTheTenthButNeverOnATenth) {
    for (const int level : {12, 15, 18, 21, 33, 63}) EXPECT_TRUE(HasMapEventAt(level)) << level;
    for (const int level : {3, 9, 10, 11, 13, 30, 60, 90}) EXPECT_FALSE(HasMapEventAt(level)) << level;
    EXPECT_TRUE(IsMapEventDrawnAt(11)) << "drawn, though not placed";
    EXPECT_FALSE(IsMapEventDrawnAt(30));
}

TEST(MapEventRules, ADrawPicksAKindAndAStarsEventItsAmount) {
    const auto drawing = [](std::vector<int> values) {
        // Replaces the random source: each call hands out the next value after checking it against
        // the range asked for. A draw beyond the list would read past its end, so a case must list
        // a value for each draw.
        return [values, next = std::size_t{0}](int min, int maxExclusive) mutable {
            const int value = values[next++];
            EXPECT_GE(value, min);
            EXPECT_LT(value, maxExclusive);
            return value;
        };
    };
    EXPECT_EQ(DrawMapEvent(false, drawing({1})).kind, MapEventKind::Harder);
    // A stars event draws twice: 2 picks the kind, then 9 gives 9 * 10 = 90 stars.
    const MapEventDraw stars = DrawMapEvent(false, drawing({2, 9}));
    EXPECT_EQ(std::pair(stars.kind, stars.starsAmount), std::pair(MapEventKind::Stars, 90));
    EXPECT_EQ(DrawMapEvent(true, drawing({3})).kind, MapEventKind::Key);
    EXPECT_EQ(MapEventCandidates(false).size(), 3u);
}

TEST(MapEventRules, AVideoIsDueAfterAnyUseSinceTheWinOrOnceAKindsFreeUseIsSpent) {
    for (const MapEventKind kind : {MapEventKind::Mission, MapEventKind::Stars, MapEventKind::Key}) {
        EXPECT_FALSE(MapEventCostsVideo(kind, false, false));
        EXPECT_TRUE(MapEventCostsVideo(kind, true, false));
    }
    EXPECT_TRUE(MapEventCostsVideo(MapEventKind::Stars, false, true));
    EXPECT_FALSE(MapEventCostsVideo(MapEventKind::Key, false, true)) << "a key is free again after a win";
    EXPECT_EQ(std::pair(StarIconsFor(30), StarsPaidAfterFlight(30)), std::pair(30, 0));
    // Icons stop at 50 and the remaining 40 are paid after the flight.
    EXPECT_EQ(std::pair(StarIconsFor(90), StarsPaidAfterFlight(90)), std::pair(50, 40));
}

TEST(MenuRules, PagesAreAsWideAsTheScreenAndADragTurnsOneAtATenthOfOne) {
    const float width = MenuPageWidth(1080, 2400);
    EXPECT_NEAR(width, 1096.2f, 0.01f);
    // A tenth of 1096.2 is 109.62, so 109.5 stays and 109.7 turns. A negative drag leads to the
    // next page, and even 2000 turns only one.
    const std::tuple<float, int> drags[] = {{-109.7f, 3}, {-109.5f, 2}, {109.7f, 1}, {0, 2}, {-2000, 3}};
    for (const auto& [dragged, page] : drags)
        EXPECT_EQ(PageAfterDrag(2, 500, 500 + dragged, width), page) << dragged;
    EXPECT_EQ(PageAfterDrag(4, 900, 100, width), 5) << "the pager refuses what lies beyond";
}

TEST(MenuRules, OneWideTabAndFourNarrowOnesFillTheBar) {
    const TabBarGeometry tabs(1000);
    EXPECT_FLOAT_EQ(tabs.highlighted + 4 * tabs.lowlighted, 5 * tabs.base);
    for (int current = 0; current < TabBarGeometry::kTabs; ++current) {
        // Summing widths from the left edge exposes gaps and overlaps: each tab must start where
        // the one before it ended. Narrow tabs right of the wide one shift by its extra width,
        // hence the current page in LowlightedCentre.
        float left = 0;
        for (int tab = 0; tab < TabBarGeometry::kTabs; ++tab) {
            const bool wide = tab == current;
            const float width = wide ? tabs.highlighted : tabs.lowlighted;
            const float centre = wide ? tabs.HighlightedCentre(tab) : tabs.LowlightedCentre(tab, current);
            EXPECT_FLOAT_EQ(centre - width / 2, left) << "tab " << tab << " on page " << current;
            left += width;
        }
    }
}

TEST(MenuRules, ZoneMusicChangesEveryTenLevelsAndWrapsAround) {
    // Level 10 already gives 1 here, while ZoneColourIndex still gives 0 for it. With three tracks
    // 30 / 10 = 3 wraps to 0.
    const std::tuple<int, int> levels[] = {{0, 0}, {9, 0}, {10, 1}, {25, 2}, {30, 0}, {41, 1}};
    for (const auto& [level, music] : levels) EXPECT_EQ(ZoneMusicIndex(level, 3), music) << level;
    EXPECT_EQ(ZoneMusicIndex(25, 0), std::nullopt) << "no music to divide by";
}

}  // namespace
}  // namespace test
