/*
 * Checks the level map: the state of its nodes, its scroll offset and colours, the mission button
 * with its cooldown, and the path that fills after a win. The tests store progress, and where
 * needed a clock time or an ad outcome, and then open the map, which builds itself from them. The
 * map is opened again after a setting changes. Two tests also follow the map while it runs, one
 * for the cooldown and one for the path.
 */
#include "engine/platform/Platform.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/screens/MissionButton.h"
#include "tests/game/screens/MapSceneTest.h"

namespace test {
namespace {

using State = LevelMapState;

class LevelMap : public MapSceneTest {
protected:
    /// The local time of day the clock shows from now on.
    void SetLocalTime(int hours, int minutes) {
        // The time goes straight into the UTC clock, so the tests count on local time being the
        // same. A start at 9:00 is then stored as 9 * 3600 seconds of the day.
        clock.utc = std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + std::chrono::hours(hours) +
                    std::chrono::minutes(minutes);
    }
    static MissionButton& mission() { return *map().missionButton; }
};

struct Node {
    int number;
    State state;
    bool boss;
    bool star;
    bool operator==(const Node&) const = default;
};

// The test framework prints nodes through this operator when a comparison fails. The state appears
// as its number.
std::ostream& operator<<(std::ostream& out, const Node& node) {
    return out << node.number << " " << static_cast<int>(node.state) << (node.boss ? " boss" : "")
               << (node.star ? " star" : "");
}

TEST_F(LevelMap, ItsNodesShowThePlayersProgressWithBossesAndStarLevels) {
    // The settings asset makes every tenth level a boss, and every fifth a star level.
    const std::pair<int, std::vector<Node>> cases[] = {
        {0,
         {{1, State::Current, false, false},
          {2, State::Locked, false, false},
          {5, State::Locked, false, true}}},
        {1,
         {{1, State::Played, false, false},
          {2, State::Current, false, false},
          {5, State::Locked, false, true}}},
        {7,
         {{6, State::Played, false, false},
          {8, State::Current, false, false},
          {10, State::Locked, true, false},
          {13, State::Locked, false, false}}},
        {37,
         {{36, State::Played, false, false},
          {37, State::Played, false, false},
          {38, State::Current, false, false},
          {40, State::Locked, true, false},
          {43, State::Locked, false, false}}},
    };
    for (const auto& [last, expected] : cases) {
        OpenMap(last);
        std::vector<Node> shown;
        for (const Ref<ItemMap>& item : map().listItems) {
            const int number = item->ID();
            // Nodes that are not listed are passed over, but the listed ones must all be present
            // and in the same order, since the two lists are compared whole. Level 10 is a boss
            // without a star although it is also a fifth level.
            if (std::ranges::find(expected, number, &Node::number) == expected.end()) continue;
            shown.push_back({number, item->CurrentState(), item->isBoss, item->star->activeSelf()});
        }
        EXPECT_EQ(shown, expected) << last << " levels finished";
        EXPECT_EQ(IsShown(node(CurrentNodeIndex(last)).currentMark), true);
    }
}

TEST_F(LevelMap, TheFirstNodesSitHigherOverThePlayButton) {
    const std::pair<int, float> cases[] = {{0, 500}, {1, 250}, {5, -320}};
    for (const auto& [last, offset] : cases) {
        OpenMap(last);
        EXPECT_EQ(map().offsetBottom, offset) << last;
        // Nodes hang below their anchor with a negative y, so the sign is turned to get a
        // distance. The expected content height is the offset, that distance and seven more node
        // spacings.
        const float top = -node(7).rectTransform->anchoredPosition.y;
        EXPECT_EQ(map().scrollableContent->sizeDelta.y, offset + top + 7 * SagaMapMenu::kNodeSpacing);
        EXPECT_EQ(map().scrollView->normalizedPosition(), 0) << "scrolled to the bottom";
    }
}

TEST_F(LevelMap, TheMapTakesTheColourOfEachBlockOfTenLevels) {
    config.FlowChange.IsEnabled = true;
    OpenMap(37);
    // With 37 levels finished the player is in the block 31 to 40, which takes colour 3, and the
    // next block takes colour 4. The nodes start at level 36 here, so node 4 is level 40.
    const std::vector<Color>& colours = settings->sagamapBackgroundColors;
    EXPECT_EQ(map().background->color, colours[3]);
    EXPECT_EQ(map().secondBackground->color, colours[4]);
    EXPECT_EQ(map().secondBackground->rectTransform()->anchoredPosition.y,
              node(4).rectTransform->anchoredPosition.y)
        << "level 40 is where the next colour begins";
    OpenMap(2);
    EXPECT_EQ(map().background->color, colours[0]) << "no tenth level in view";

    config.FlowChange.IsEnabled = false;
    OpenMap(37);
    EXPECT_FALSE(IsShown(map().background) || IsShown(map().secondBackground));
}

TEST_F(LevelMap, TheMissionIsOnItsCooldownWithinOneLocalDay) {
    constexpr int kUnset = -1;
    struct Case {
        int hour, minute;
        int lastStart;
        bool onTimer;
        float timeLeft;
    };
    // The stored start is in seconds since midnight and the cooldown lasts 3600. A start at 8:30
    // leaves 1800 at 9:00. With nothing stored the start counts as midnight, so 0:20 leaves 2400.
    // A start at 23:30 lies later in the day than 0:05, so the mission is free although only 35
    // minutes have passed.
    const Case cases[] = {
        {0, 20, kUnset, true, 2400},  // never started: the first hour of a day is still on the timer
        {9, 0, kUnset, false, 0},     // never started
        {9, 0, 8 * 3600 + 30 * 60, true, 1800},
        {9, 0, 7 * 3600, false, 0},
        {0, 5, 23 * 3600 + 30 * 60, false, 0},  // started late last night
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Concat(c.hour, ":", c.minute));
        // The key is deleted first, so a case that sets no start does not inherit the one before
        // it.
        Prefs::DeleteKey("LastTimeSwipeStarted");
        if (c.lastStart != kUnset) Prefs::SetInt("LastTimeSwipeStarted", c.lastStart);
        SetLocalTime(c.hour, c.minute);
        OpenMap(20);
        EXPECT_EQ(mission().onTimer, c.onTimer);
        EXPECT_EQ(IsShown(mission().backgroundBase), !c.onTimer);
        EXPECT_EQ(IsShown(mission().timerText), c.onTimer);
        if (c.onTimer) {
            EXPECT_NEAR(mission().timer, c.timeLeft, 1);
        }
    }
}

TEST_F(LevelMap, ACooldownThatRunsOutFreesTheMissionWhileTheMapIsOpen) {
    SetLocalTime(9, 0);
    // A start two seconds past eight leaves two seconds of the hour at nine o'clock, short enough
    // to run out while the map is open.
    Prefs::SetInt("LastTimeSwipeStarted", 8 * 3600 + 2);
    OpenMap(20);
    ASSERT_TRUE(mission().onTimer);
    EXPECT_EQ(mission().timerText->text, "Free in \n00:01");
    StepSeconds(1.6f);
    EXPECT_FALSE(mission().onTimer);
    EXPECT_TRUE(IsShown(mission().backgroundBase));

    OpenMap(14);
    EXPECT_FALSE(IsShown(&mission())) << "not before the unlock level";
    config.BossSwipeConfig.IsEnabled = true;
    OpenMap(20);
    EXPECT_FALSE(IsShown(&mission())) << "nor while bosses are the missions";
}

TEST_F(LevelMap, AMissionOnItsCooldownWaitsForAVideo) {
    SetLocalTime(9, 0);
    Prefs::SetInt("LastTimeSwipeStarted", 8 * 3600 + 30 * 60);
    ads.outcome = sdk::ScriptedAdPolicy::Outcome::NotReady;
    OpenMap(20);
    EXPECT_TRUE(IsShown(mission().backgroundLockedNoVideo));
    ASSERT_TRUE(Tap("MissionButton"));
    Step(2);
    EXPECT_EQ(Prefs::GetInt("LastTimeSwipeStarted"), 8 * 3600 + 30 * 60) << "nothing started";
    EXPECT_EQ(scene(), "MapMenu");

    ads.outcome = sdk::ScriptedAdPolicy::Outcome::Watch;
    // The button takes its look when the map opens, so the map is opened again once a video can be
    // watched.
    OpenMap(20);
    EXPECT_TRUE(IsShown(mission().backgroundLocked));
    ASSERT_TRUE(Tap("MissionButton"));
    Step(2);
    EXPECT_THAT(adRequests, ElementsAre("RV_Mission"));
    // Watching the video starts the mission, and its cooldown counts anew from the current time,
    // 9:00, in place of 8:30.
    EXPECT_EQ(Prefs::GetInt("LastTimeSwipeStarted"), 9 * 3600);
    EXPECT_EQ(scene(), "MainSwipe");
}

TEST_F(LevelMap, PlayStartsTheNextLevelOrABossAsASwipeLevel) {
    config.BossSwipeConfig.IsEnabled = true;
    // With 19 levels finished the next one is 20, a boss, and it loads the swipe scene. With 18
    // the next is 19, an ordinary level.
    settings->bigLevelsEveryXLevels = 20;
    OpenMap(19);
    ASSERT_TRUE(Tap("PlayButton"));
    EXPECT_EQ(scene(), "MainSwipe");
    EXPECT_EQ(Events("playFromSaga").size(), 1u);

    OpenMap(18);
    ASSERT_TRUE(Tap("PlayButton"));
    EXPECT_EQ(scene(), "Main");
}

TEST_F(LevelMap, AfterAWinAndHomeThePathFillsUpToTheNextLevel) {
    // Before a tenth level, the win screen of this flow offers Home.
    config.FlowChange.IsEnabled = true;
    // Eight finished levels make the won level number 9, so the path on the map leads from node 1,
    // level 9, to node 2, level 10.
    Prefs::SetInt("LastLevelFinished", 8);
    Play(kOneMoveBoard);
    ASSERT_TRUE(PlayToWinScreen());
    StepSeconds(1);
    ASSERT_TRUE(Tap("HomeOnWin"));
    ASSERT_TRUE(StepUntil([] { return scene() == "MapMenu"; }));

    // Level 9 was won: its node's path is empty and level 10 waits locked.
    EXPECT_EQ(std::pair(node(1).ID(), node(1).CurrentState()), std::pair(9, State::Played));
    EXPECT_EQ(node(1).path->fillAmount, 0);
    EXPECT_EQ(std::pair(node(2).ID(), node(2).CurrentState()), std::pair(10, State::Locked));
    // The order is tested by time: after 1.35 seconds the path is full while level 10 is still
    // locked, and 0.3 seconds later it is lit.
    StepSeconds(1.35f);
    EXPECT_EQ(node(1).path->fillAmount, 1);
    EXPECT_GT(map().scrollView->normalizedPosition(), 0.1f) << "the view has followed the path";
    EXPECT_EQ(node(2).CurrentState(), State::Locked) << "lit a moment after the path is full";
    StepSeconds(0.3f);
    EXPECT_EQ(node(2).CurrentState(), State::Current);
    EXPECT_TRUE(IsShown(node(2).currentMark));
    EXPECT_FALSE(node(2).lockIcon->enabled());
}

TEST_F(LevelMap, BackFromAWinWithNoLevelBehindThePlayerTheMapOpensAsUsual) {
    // The flag asks for the path to fill from the level just won, but with none finished there is
    // no such node. Level 1 has to be current at once.
    ReloadSceneSettings::clickedHomeAfterWinningLevel = true;
    OpenMap(0);
    EXPECT_EQ(std::pair(node(0).ID(), node(0).CurrentState()), std::pair(1, State::Current));
}

}  // namespace
}  // namespace test
