/*
 * Opens the saga map at chosen levels and checks which events its nodes carry, what using one
 * costs and what it pays or starts. The expected events are drawn again here from the level
 * number, both to compare with the markers and to find a level that carries a wanted kind. The
 * price depends on two sorts of flags in Prefs: one for any use since the last win, and one for
 * each kind of event. Config changes have to come before the map is opened, since the markers are
 * built with it.
 */
#include "engine/core/Random.h"
#include "game/modes/SagaMapEventButton.h"
#include "game/modes/SagaMapEventManager.h"
#include "game/modes/SagaMapEventUI.h"
#include "game/screens/UnlockMissionPopup.h"
#include "tests/game/screens/MapSceneTest.h"

namespace test {
namespace {

using Kind = MapEventKind;

/// What a node carries, worked out as the game does: a generator seeded with its level picks a kind, then
/// a stars event's amount.
struct Expected {
    Kind kind;
    int stars = 0;
    bool operator==(const Expected&) const = default;
};

// The draws must come in the game's order, kind first and then the amount, because each one moves
// the generator on. The upper bound is excluded, so Range(3, 10) * 10 gives 30 to 90 stars. The
// shared generator is left reseeded for whoever draws next.
Expected DrawnAt(int level, bool chestRoom) {
    std::vector kinds{Kind::Mission, Kind::Harder, Kind::Stars};
    // Added last, it widens the draw from three kinds to four, so the same level may carry a
    // different event when the chest room is on.
    if (chestRoom) kinds.push_back(Kind::Key);
    Random::InitState(level);
    const Kind kind = kinds[Random::Range(0, static_cast<int>(kinds.size()))];
    return {kind, kind == Kind::Stars ? Random::Range(3, 10) * 10 : 0};
}

/// The first level past `after` that carries an event of that kind.
int FirstLevelWith(Kind kind, bool chestRoom = false, int after = 10) {
    // There is no upper limit, so the kind has to be one that can be drawn: asking for Kind::Key
    // with `chestRoom` false would never return.
    for (int level = after + 1;; ++level) {
        if (HasMapEventAt(level) && DrawnAt(level, chestRoom).kind == kind) return level;
    }
}

class MapEvents : public MapSceneTest {
protected:
    void SetUp() override { config.SagaMapConfig.IsEventEnabled = true; }
    /// The map with the event of `level` on its current node.
    void OpenAt(int level) { OpenMap(level - 1); }
    static std::map<int, Expected> Markers() {
        std::map<int, Expected> shown;
        for (const Ref<SagaMapEventUI>& marker : map().MapEventManager->markers()) {
            // The cast gives null for the other kinds, whose amount then reads 0, just as DrawnAt
            // reports it.
            const auto* stars = dynamic_cast<const SMEvent_Stars*>(marker->SagaMapEvent.get());
            shown[marker->ItemLinked->ID()] = {marker->SagaMapEvent->Kind(),
                                               stars ? stars->amountOfStars : 0};
        }
        return shown;
    }
    static SagaMapEventButton& button() { return *FindObjectOfType<SagaMapEventButton>(); }
    void UseTheEvent() {
        ASSERT_TRUE(IsShown(&button()) && button().IsShown());
        ASSERT_TRUE(Tap("MapEventButton"));
        // Long enough for the stars to land, so callers can read the full amount from the bank.
        StepSeconds(1.5f);
    }
    static bool UsedSinceWin() { return Prefs::GetInt("HasEventBeenUsedOnceKey") == 1; }
};

TEST_F(MapEvents, EachNodeShowsTheEventItsLevelDrawsOnEveryVisit) {
    for (const bool chestRoom : {false, true}) {
        config.ChestRoomConfig.IsEnabled = chestRoom;
        // Level 37 is opened again after 58 to show that a second visit brings the same events as
        // the first.
        for (const int finished : {37, 58, 37}) {
            OpenMap(finished);
            std::map<int, Expected> expected;
            for (const Ref<ItemMap>& node : map().listItems) {
                if (HasMapEventAt(node->ID())) expected[node->ID()] = DrawnAt(node->ID(), chestRoom);
            }
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(Markers(), expected) << finished << (chestRoom ? " with the chest room" : "");
        }
    }
    EXPECT_FALSE(Markers().contains(40)) << "a tenth level carries none";
}

TEST_F(MapEvents, TheEventsOfAVisitDoNotMakeTheNextSceneRepeatTheDrawsOfTheLastVisit) {
    // What the map and the scene entered from it draw after the events, after two different pasts.
    const auto visit = [&](int seed) {
        // The two visits start from different seeds. The markers must still agree, because they
        // depend on levels alone, while the draws after them must differ; a generator left on an
        // event's seed would make them equal.
        Random::InitState(seed);
        OpenMap(37);
        std::vector<int> next(8);
        // With eight draws from about a million values each, two different sequences will
        // practically never match by chance.
        for (int& draw : next) draw = Random::Range(0, 1 << 20);
        return std::pair(Markers(), next);
    };
    const auto [markers, draws] = visit(1);
    const auto [markersAgain, drawsAgain] = visit(2);
    ASSERT_FALSE(markers.empty());
    EXPECT_EQ(markersAgain, markers);
    EXPECT_NE(drawsAgain, draws);
}

TEST_F(MapEvents, MarkersShowWhetherTheirLevelIsPlayedCurrentOrAhead) {
    OpenAt(36);
    for (const Ref<SagaMapEventUI>& marker : map().MapEventManager->markers()) {
        const int level = marker->ItemLinked->ID();
        // Played levels are grey, the current one white and those ahead black; with 36 current, 35
        // and below fall in the first group.
        const Color icon = level < 36 ? Color(0.5f, 0.5f, 0.5f, 1) : level == 36 ? kWhite : kBlack;
        EXPECT_EQ(marker->m_Icon->color, icon) << level;
        EXPECT_EQ(marker->m_Background->sprite,
                  level == 36 ? marker->m_ReadyBackground : marker->m_LockedBackground);
    }
    EXPECT_NE(SagaMapEventManager::CurrentSagaMapEvent, nullptr);
    // Reopening the map one level earlier must also clear the event that the previous visit made
    // current.
    OpenAt(35);
    EXPECT_EQ(SagaMapEventManager::CurrentSagaMapEvent, nullptr);
    EXPECT_FALSE(button().IsShown()) << "level 35 has no event to offer";
}

TEST_F(MapEvents, AStarsEventIsFreeOnceAndThenCostsAVideoEvenAfterAWin) {
    const int level = FirstLevelWith(Kind::Stars);
    const int amount = DrawnAt(level, false).stars;
    Prefs::SetInt("Bank", 5);
    OpenAt(level);
    EXPECT_EQ(button().m_MainTitleTxt->text, "Claim");
    EXPECT_EQ(button().m_SecondaryTitleTxt->text, Concat(amount, " stars"));
    EXPECT_FALSE(IsShown(button().m_RvAdImg));

    // The first use is free, so no video is requested, and it sets both the flag since the last
    // win and the one for stars events.
    UseTheEvent();
    EXPECT_EQ(Prefs::GetInt("Bank"), 5 + amount);
    EXPECT_TRUE(UsedSinceWin());
    EXPECT_EQ(Prefs::GetInt("HasEventTypeBeenUsedOnceKeySMEvent_Stars"), 1);
    EXPECT_TRUE(IsShown(button().m_RvAdImg)) << "the button says what the next use costs";
    EXPECT_THAT(adRequests, IsEmpty());

    ads.outcome = sdk::ScriptedAdPolicy::Outcome::Decline;
    UseTheEvent();
    EXPECT_EQ(Prefs::GetInt("Bank"), 5 + amount) << "a video given up pays nothing";
    ads.outcome = sdk::ScriptedAdPolicy::Outcome::Watch;
    UseTheEvent();
    EXPECT_EQ(Prefs::GetInt("Bank"), 5 + 2 * amount);
    EXPECT_THAT(adRequests, ElementsAre("", ""));

    // A won board clears the use since the last win, but not a kind's spent free use.
    Play(kOneMoveBoard);
    Swipe("R");
    EXPECT_FALSE(UsedSinceWin());
    OpenAt(level);
    EXPECT_TRUE(IsShown(button().m_RvAdImg));
    // A free use needs both flags clear: this kind has not been used, and the win above cleared
    // the other flag.
    OpenAt(FirstLevelWith(Kind::Harder));
    EXPECT_FALSE(IsShown(button().m_RvAdImg)) << "a kind not used yet is free again";
    // Sets the flag for a use since the win by hand; that alone is enough to bring the video back
    // for a kind never used.
    Prefs::SetInt("HasEventBeenUsedOnceKey", 1);
    OpenAt(FirstLevelWith(Kind::Harder));
    EXPECT_TRUE(IsShown(button().m_RvAdImg)) << "but not after another use since the win";
}

TEST_F(MapEvents, AKeyIsFreeWheneverNoEventWasUsedSinceTheLastWin) {
    config.ChestRoomConfig.IsEnabled = true;
    // `chestRoom` must agree with the config above, otherwise the level found here would carry
    // another event on the map.
    const int level = FirstLevelWith(Kind::Key, true);
    // Marks the key's free use as spent. The button must still show no video, since for keys only
    // the flag since the last win counts.
    Prefs::SetInt("HasEventTypeBeenUsedOnceKeySMEvent_Key", 1);
    OpenAt(level);
    EXPECT_EQ(std::pair(button().m_MainTitleTxt->text, button().m_SecondaryTitleTxt->text),
              std::pair(std::string("Collect"), std::string("chest key")));
    EXPECT_FALSE(IsShown(button().m_RvAdImg));
    UseTheEvent();
    EXPECT_TRUE(UsedSinceWin());
    EXPECT_TRUE(IsShown(button().m_RvAdImg));
}

TEST_F(MapEvents, AStarsFlightPaysALandingAtATimeAndTheStarsBeyondFiftyAtTheEnd) {
    // At most 50 stars fly, one for each landing: 30 pay as 30 single steps, while 90 pay as 50
    // single steps and a last one of 40.
    for (const auto& [amount, icons] : {std::pair{30, 30}, {90, 50}}) {
        Prefs::SetInt("Bank", 0);
        OpenMap(3);
        std::vector<int> steps;
        int bank = 0;
        // The exchange stores the new bank and returns the old one, so each entry is the change
        // since the last call: from 5 to 6 it records 1.
        root().OnMoneyChanged.Add(
            [&] { steps.push_back(root().m_Bank - std::exchange(bank, root().m_Bank)); });
        SMEvent_Stars(amount).PerformEventAction();
        StepSeconds(2);
        EXPECT_EQ(Prefs::GetInt("Bank"), amount);
        EXPECT_EQ(std::ranges::count(steps, 1), icons) << amount;
        EXPECT_EQ(steps.back(), amount > 50 ? amount - 50 : 1) << "the rest at once";
    }
}

TEST_F(MapEvents, LeavingTheMapMidFlightPaysTheStarsStillInTheAir) {
    OpenMap(3);
    SMEvent_Stars(90).PerformEventAction();
    // Stops part of the way through the flight; the two asserts confirm that some stars have
    // landed and others have not.
    StepSeconds(0.75f);
    ASSERT_GT(root().m_Bank, 0);
    ASSERT_LT(root().m_Bank, 90);
    menu().StartSort();
    Step();
    EXPECT_EQ(scene(), "Main");
    EXPECT_EQ(Prefs::GetInt("Bank"), 90);
    // Outlasts the flight, so a star that was still going to pay after the scene change would show
    // up in the bank.
    StepSeconds(2);
    EXPECT_EQ(Prefs::GetInt("Bank"), 90) << "nothing paid twice";
}

TEST_F(MapEvents, TheFirstMissionFromTheMapIsAnnouncedInTheSwipeScene) {
    const int level = FirstLevelWith(Kind::Mission);
    // The same level is used twice: the first mission is announced and the second is not.
    for (const bool announced : {true, false}) {
        OpenAt(level);
        ASSERT_TRUE(Tap("MapEventButton"));
        ASSERT_TRUE(StepUntil([] { return scene() == "MainSwipe"; }));
        EXPECT_EQ(IsShown(FindObjectsOfType<UnlockMissionPopup>(true).front()), announced);
        EXPECT_EQ(Prefs::GetInt("LastTimeSwipeStarted"), 0) << "the mission's own cooldown is not started";
    }
    EXPECT_THAT(adRequests, ElementsAre("")) << "the second use was paid with a video";
}

TEST_F(MapEvents, AHarderEventPlaysTheNextLevelOnItsThreeStarBudgetUntilTheMapIsBack) {
    const int level = FirstLevelWith(Kind::Harder);
    OpenAt(level);
    EXPECT_EQ(button().m_SecondaryTitleTxt->text, "hard mode");
    ASSERT_TRUE(Tap("MapEventButton"));
    Step();
    ASSERT_EQ(scene(), "Main");
    EXPECT_TRUE(SagaMapEventManager::IsHarderLevelActive());
    // Harder means that the move limit drops to the number of moves that earns three stars.
    EXPECT_EQ(manager().nbMaxMoves, manager().nbMoves3Star);
    LoadMain();
    EXPECT_TRUE(SagaMapEventManager::IsHarderLevelActive()) << "it lasts until the map is built again";
    // Opening the map is what ends the harder mode; loading the board again, as just done, leaves
    // it on.
    OpenAt(level);
    EXPECT_FALSE(SagaMapEventManager::IsHarderLevelActive());
}

}  // namespace
}  // namespace test
