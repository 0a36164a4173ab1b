/*
 * Opens the older map from within a play scene and checks its nodes, its reaction to a win, the
 * player's name box and the way into boards and missions. Open stores the progress, plays a board,
 * sets the back-from-a-win flag and then switches the UI to the map. States and Expected turn the
 * row of nodes into lists that can be compared whole. Mission times come from the test's own
 * clock.
 */
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/screens/ItemMap.h"
#include "game/screens/MapMenu.h"
#include "game/screens/MissionButton.h"
#include "game/screens/PlayerNameBox.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

/// The older map of the play scene, which only a direct call of the map set-up opens.
class OlderMap : public GameTest {
protected:
    void Open(int lastLevelFinished, bool backFromAWin = false) {
        Prefs::SetInt("LastLevelFinished", lastLevelFinished);
        Play(kOneMoveBoard);
        // Set after Play and before Init, because the map's set-up goes by it: the next node
        // starts out current without a win, and locked until the animation has run after one.
        ReloadSceneSettings::clickedHomeAfterWinningLevel = backFromAWin;
        ui().Init(Mode::MAP);
        Step();
    }
    static MapMenu& map() { return *ui().menuMap; }
    // Indices start at 0 and level numbers at 1, so node(4) is level 5.
    static ItemMap& node(int index) { return *map().listItemMap.at(index); }
    static std::vector<LevelMapState> States() {
        std::vector<LevelMapState> states;
        for (const Ref<ItemMap>& item : map().listItemMap) states.push_back(item->CurrentState());
        return states;
    }
    // For 5 played and 30 locked the list has 36 entries, with the next level between the two
    // groups.
    static std::vector<LevelMapState> Expected(int played, LevelMapState next, int locked) {
        std::vector<LevelMapState> states(played, LevelMapState::Played);
        states.push_back(next);
        states.insert(states.end(), locked, LevelMapState::Locked);
        return states;
    }
};

TEST_F(OlderMap, OpensOnTheFirstLevelWithThirtyMoreAhead) {
    Open(0);
    EXPECT_TRUE(IsShown(ui().mapMenu));
    EXPECT_EQ(States(), Expected(0, LevelMapState::Current, 30));
    for (int index = 0; index < 31; ++index) EXPECT_EQ(node(index).ID(), index + 1);
    EXPECT_TRUE(node(4).hasStar && !node(3).hasStar) << "every fifth level";
    EXPECT_GT(node(1).transform()->position().y, node(0).transform()->position().y) << "upwards";
}

TEST_F(OlderMap, BackFromAWinThePathFillsAndTheNextLevelLightsUp) {
    Prefs::SetInt("HasHaptic", 1);
    Open(5, true);
    EXPECT_EQ(States(), Expected(5, LevelMapState::Locked, 30));
    EXPECT_EQ(node(5).ID(), 6);
    // Samples the fill in mid-run: over half but not done after 0.15 s, full by 0.55 s, when the
    // next node's own path stands at half.
    StepSeconds(0.15f);
    EXPECT_GT(node(4).path->fillAmount, 0.5f);
    EXPECT_LT(node(4).path->fillAmount, 1);
    StepSeconds(0.4f);
    EXPECT_EQ(node(4).path->fillAmount, 1);
    EXPECT_EQ(node(5).path->fillAmount, 0.5f);
    StepSeconds(2);
    EXPECT_EQ(States(), Expected(5, LevelMapState::Current, 30));
    EXPECT_EQ(node(5).lockIcon->transform()->localScale, Vec3(0));
    EXPECT_THAT(haptics.played, Contains(HapticPreset::MediumImpact));
    const Rect view = map().sagamap->rect();
    // The node's world position is brought into the map view's own space, the one its rect is
    // given in.
    const Vec3 current = map().sagamap->InverseTransformPoint(node(5).transform()->position());
    EXPECT_TRUE(current.y > view.min.y && current.y < view.max().y) << "the level to play is in view";
}

TEST_F(OlderMap, TheFirstLevelLightsUpWithNoNodeBeforeIt) {
    // With nothing finished the level to light is index 0, so there is no earlier path to fill
    // first.
    Open(0, true);
    StepSeconds(2.5f);
    EXPECT_EQ(States(), Expected(0, LevelMapState::Current, 30));
}

TEST_F(OlderMap, TheNameBoxShowsTheStoredNameAndKeepsATypedOne) {
    Prefs::SetString("Username", "Mei");
    Open(3);
    const PlayerNameBox& box = *map().nameBox;
    const Text& shown = *box.input->textComponent;
    EXPECT_EQ(shown.text, "Mei");
    EXPECT_TRUE(IsShown(box.icon));

    // The control character is dropped from the typed text. The second entry needs the first: the
    // name it keeps is the one stored just before.
    const std::pair<std::string, std::string> typed[] = {
        {"Ana\x01 Lu", "Ana Lu"},
        // Nothing to call the player by: the stored name stays, and comes back into the box.
        {"\x01", "Ana Lu"},
    };
    for (const auto& [keys, kept] : typed) {
        SCOPED_TRACE(keys);
        ASSERT_TRUE(Tap("PlayerNameBox"));
        EXPECT_FALSE(IsShown(box.icon)) << "the pencil steps aside while the name is typed";
        Input::PushText(keys);
        Step();
        Tap(Vec2(5));
        EXPECT_TRUE(IsShown(box.icon));
        EXPECT_EQ(Prefs::GetString("Username"), kept);
        EXPECT_EQ(shown.text, kept);
    }
}

TEST_F(OlderMap, PlayStartsTheBoardOrABossAsAMission) {
    config.BossSwipeConfig.IsEnabled = true;
    // 18 finished makes level 19 next, a plain board; 19 finished makes it 20, a boss.
    Open(18);
    map().PressPlayButton();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Main");
    EXPECT_TRUE(Events("MissionClicked").empty());

    Open(19);
    clock.utc += std::chrono::hours(10);
    map().PressPlayButton();
    Step(2);
    // Until the swipe scene is in the game, asking for it is an error that names it.
    if (SceneManager::GetActiveScene().name != "MainSwipe") TakeError("MainSwipe");
    EXPECT_EQ(Events("MissionClicked").size(), 1u);
    // The ten hours added to the test clock, in seconds: 36000.
    EXPECT_EQ(Prefs::GetInt("LastTimeSwipeStarted"), 10 * 3600);
}

TEST_F(OlderMap, AMissionOnItsCooldownCostsAVideo) {
    Prefs::SetInt("LastTimeSwipeStarted", 0);
    // Ten minutes after a start at 0 the cooldown is still running, so a start needs a video, and
    // closing that early starts nothing.
    clock.utc += std::chrono::minutes(10);
    Open(3);
    ASSERT_TRUE(map().missionButton->onTimer);
    ads.outcome = sdk::ScriptedAdPolicy::Outcome::Decline;
    map().Mission();
    StepSeconds(1);
    EXPECT_THAT(adRequests, Contains("RV_StartMission"));
    EXPECT_TRUE(Events("MissionClicked").empty()) << "not without the video";
}

}  // namespace
}  // namespace test
