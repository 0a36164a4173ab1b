/*
 * Runs the game from its boot scene to the first playable one and checks what a launch writes,
 * loads and refuses. Boot hands a remote answer to a fresh launch, so each test supplies JSON and
 * then reads the preferences, the settings, the parsed configuration or the log. Preferences
 * survive a Boot within one test, which lets a second call stand for a later session. Broken input
 * has to end in defaults or a refused launch with a message that names the field.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/root/GameBalancer.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/scenes/Scenes.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using Config = RemoteConfigLoader;

class StartUp : public GameTest {
protected:
    /// Returns the scene that the boot scene leads to.
    std::string Boot(const std::string& remoteAnswer = "{}") {
        // The answer has to be on disk before the relaunch, which receives its path. The boot
        // scene is left once a root exists, so the scene name is read only after that.
        Relaunch(temp.Write("answer.json", remoteAnswer));
        LoadScene("Boot");
        StepUntil([] { return R::get != nullptr; });
        return SceneManager::GetActiveScene().name;
    }
};

TEST_F(StartUp, AFirstLaunchWritesTheDefaultsOnceAndPlaysTheFirstLevel) {
    // The remote maxLives of 7 turns up below in LivesWhenLastChecked, so the answer is applied
    // before the defaults are written.
    EXPECT_EQ(Boot(R"({"LivesSystemConfig": {"maxLives": 7}})"), "Main");
    const std::string firstPack = settings->levelPacks.front().ID;
    const std::pair<std::string, int> defaults[] = {{"HasInit", 1},
                                                    {"HasTilt", 1},
                                                    {"HasHaptic", 0},
                                                    {"HasMusic", 1},
                                                    {"HasSFX", 1},
                                                    {"DebugFlow", 0},
                                                    {"Bank", 0},
                                                    {"Currency", 0},
                                                    {"Skin", 0},
                                                    {"PopupNewMissionShowed", 0},
                                                    {"BombHandShowed", 0},
                                                    {"TutoPackLevel", 0},
                                                    {"TutoBoosterShown", 0},
                                                    {"LivesWhenLastChecked", 7},
                                                    {firstPack + "Unlocked", 1}};
    // Asking with -1 as the default tells a stored 0 from a key that was never written.
    for (const auto& [key, value] : defaults) EXPECT_EQ(Prefs::GetInt(key, -1), value) << key;
    EXPECT_EQ(Prefs::GetString("Username"), "YOU");
    EXPECT_EQ(Prefs::GetString("TimeNextLifeShouldReturn"), "2026-01-01 00:00:00Z");
    EXPECT_EQ(ReloadSceneSettings::currentPackID, firstPack);
    EXPECT_EQ(Time::targetFrameRate, 30);

    ASSERT_TRUE(PlayToWinScreen());
    ui().ClickButtonNext();
    const int bank = root().m_Bank;
    // The second launch goes to the map because a level has been finished, and the unchanged bank
    // shows that the defaults were not written over it.
    EXPECT_EQ(Boot(), "MapMenu");
    EXPECT_EQ(root().m_Bank, bank);
    EXPECT_EQ(ReloadSceneSettings::currentPackID, "");
    ASSERT_TRUE(Tap("PlayButton"));
    EXPECT_EQ(ui().levelText->text, "Level 2");
}

// One second of loading takes 61 frames from the end of the wait, while a load of a minute is cut
// off at 300 frames, which is five seconds at 60 frames each.
TEST_F(StartUp, TheFirstSceneIsHeldUntilItIsLoadedButNoLongerThanFiveSeconds) {
    for (const auto& [loadSeconds, frames] : {std::pair{1.0f, 61}, {60.0f, 300}}) {
        Relaunch();
        SceneManager::asyncLoadSeconds = loadSeconds;
        // Emptied so that the message waited for below comes from this launch and not from the one
        // before.
        log.lines.clear();
        LoadScene("Boot");
        ASSERT_TRUE(StepUntil([&] { return log.Contains("After Wait async"); }));
        EXPECT_EQ(FramesUntil([] { return R::get != nullptr; }), frames);
    }
}

TEST_F(StartUp, EarlyPacingAppliesFromTheThirdSession) {
    const std::string answer =
        R"({"AdFrequencyD1Configuration": {"IsEnable": true, "maxGamesBetweenInterstitialAds": 9}})";
    // The fixture has already launched once, so this is session 2 and the limits stay at zero. The
    // next Boot is session 3 and takes the 9 from the answer, with the other three numbers from
    // the defaults. The switch of this record is spelled IsEnable, unlike in the other records.
    Boot(answer);
    ASSERT_EQ(Prefs::GetInt("ZORVEX_ANALYTICS_SESSION_COUNT"), 2);
    EXPECT_EQ(services->ads.conditions.maxGamesBetween, 0);
    Boot(answer);
    EXPECT_EQ(services->ads.conditions, (sdk::InterstitialConditions{30, 30, 9, 5}));
}

// The powerup values count only if the record is switched on, and a field that is left out keeps
// its authored value: 9 for the first level and 25 for the cadence. The multiplier for the
// balancer comes from another record and arrives in all four cases.
TEST_F(StartUp, RemoteValuesReachTheSettingsAndTheBalancer) {
    const std::tuple<const char*, int, int> cases[] = {
        {R"({"firstLevelWithPowerups": 3})", 9, 25},
        {R"({"IsEnabled": true})", 9, 25},
        {R"({"IsEnabled": true, "firstLevelWithPowerups": 3})", 3, 25},
        {R"({"IsEnabled": true, "UnlockPowerupSlotEveryXLevels": 4})", 9, 4},
    };
    for (const auto& [record, firstLevel, cadence] : cases) {
        // Only the inner record varies; the last brace closes the whole answer around it.
        Boot(Concat(R"({"AdaptedGame": {"EASYLevel2Multiplier": 3}, "PermanentBoosters": )", record, "}"));
        EXPECT_EQ(std::pair(settings->firstLevelWithPowerups, settings->unlockPowerupSlotEveryXLevel),
                  std::pair(firstLevel, cadence));
        EXPECT_EQ(root().gameBalancer->GetLevel2Multiplier(), 3);
    }
}

// A bad field costs only itself. With "IsEnabled": 1 the switch stays at its default of off, yet
// levelAds still becomes 3; with levelAds at -2 the feature stays on with the default of 5. A
// record that is no object falls back entirely, while CoinSystem beside it is still read.
TEST_F(StartUp, AnOddRemoteFieldIsPassedOverWithoutSwitchingItsFeatureOff) {
    const std::tuple<const char*, const char*, bool, int> cases[] = {
        {R"({"IsEnabled": true, "levelads": 2})", "EarlierAds.levelads: unknown field", true, 5},
        {R"({"IsEnabled": 1, "levelAds": 3})", "EarlierAds.IsEnabled: expected true or false", false, 3},
        {R"({"IsEnabled": true, "levelAds": -2})", "EarlierAds.levelAds: expected at least 0", true, 5},
        {"[true]", "EarlierAds: expected an object", false, 5},
    };
    // The server's answer in a release build, the authored asset in a debug one.
    for (const bool debugBuild : {false, true}) {
        platform.isDebugBuild = debugBuild;
        for (const auto& [record, warning, enabled, levelAds] : cases) {
            const std::string answer =
                Concat(R"({"CoinSystem": {"IsEnabled": true}, "EarlierAds": )", record, "}");
            // Both sources get the same text, so the expectations hold whichever of them the build
            // reads.
            temp.Write("DebugRemoteConfig.json", answer);
            log.lines.clear();
            Boot(answer);
            EXPECT_TRUE(log.Contains(warning)) << warning;
            EXPECT_TRUE(Config::CoinSystem.IsEnabled);
            EXPECT_EQ(std::pair(Config::EarlierAds.IsEnabled, Config::EarlierAds.levelAds),
                      std::pair(enabled, levelAds))
                << record;
        }
    }
}

// The nested and padded answers switch CoinSystem on in a well-formed part, so finding it off
// proves that nothing was taken from them. Depth 100000 makes about 200000 characters, which fits
// the size limit and fails on depth; depth 1000000 makes two million and fails on size first.
TEST_F(StartUp, ARemoteAnswerBeyondItsLimitsIsRefusedWholeAndTheDefaultsApply) {
    const auto nested = [](int depth) {
        return Concat(R"({"CoinSystem": {"IsEnabled": true}, "Deep": )", std::string(depth, '['),
                      std::string(depth, ']'), "}");
    };
    // 2 << 20 is 2097152 characters of padding, twice the limit, in JSON that is otherwise valid
    // and flat.
    const std::string large =
        Concat(R"({"CoinSystem": {"IsEnabled": true}, "Padding": ")", std::string(2 << 20, 'x'), "\"}");
    const std::pair<std::string, const char*> cases[] = {
        {"not json", "answer.json: not valid JSON"},
        {nested(100'000), "nests deeper than 32 levels"},
        // Also too long: it is refused before a byte of it is parsed.
        {nested(1'000'000), "more than the 1048576 an answer may have"},
        {large, "more than the 1048576 an answer may have"},
    };
    for (const auto& [answer, error] : cases) {
        EXPECT_EQ(Boot(answer), "Main");
        TakeError(error);
        EXPECT_FALSE(Config::CoinSystem.IsEnabled);
    }
}

// The shipped answer serves the release pass and the debug asset the other, so both are checked
// for warnings.
TEST_F(StartUp, TheShippedConfigurationLoadsWithoutAWarning) {
    for (const bool debugBuild : {false, true}) {
        platform.isDebugBuild = debugBuild;
        log.lines.clear();
        Boot(*ReadFile(temp.path() / "RemoteConfig.json"));
        EXPECT_FALSE(log.Contains("Remote configuration")) << debugBuild;
        EXPECT_TRUE(Config::FlowChange.IsEnabled);
    }
}

// The two sources switch on different features. Only the one from the asset is on, so a debug
// build replaces the server's answer and does not merge the two.
TEST_F(StartUp, ADebugBuildIsConfiguredByTheDebugAsset) {
    platform.isDebugBuild = true;
    temp.Write("DebugRemoteConfig.json", R"({"FlowChange": {"IsEnabled": true}})");
    Boot(R"({"CoinSystem": {"IsEnabled": true}})");
    EXPECT_TRUE(Config::FlowChange.IsEnabled && !Config::CoinSystem.IsEnabled);
}

TEST_F(StartUp, SettingsThatWouldCrashLaterAreRefusedWithTheirField) {
    using Json = nlohmann::ordered_json;
    // Read once before the loop, because each case overwrites the same settings on disk.
    const Json authored = Json::parse(*ReadFile(temp.path() / "GameSettings.json"));
    const std::tuple<const char*, Json, const char*> cases[] = {
        {"/bigLevelsEveryXLevels", 0, "bigLevelsEveryXLevels: expected at least 1"},
        {"/starsEveryXLevels", 0, "starsEveryXLevels: expected at least 1"},
        {"/unlockSkinEveryXStars", 0, "unlockSkinEveryXStars: expected at least 1"},
        {"/levelsSettings", Json::object(), "levelsSettings: needs the group \"Control\""},
        {"/levelsSettings/Control/levelsPoolString", Json::array(),
         "levelsSettings.Control.levelsPoolString: must not be empty"},
        {"/levelsSettings/Control/superLevelsData/2/listLevels/0", "Nope",
         "superLevelsData[2].listLevels[0]: there is no board named"},
        {"/levelPacks", Json::array(), "levelPacks: must not be empty"},
        {"/levelPacks/1/ID", authored["levelPacks"][0]["ID"], "levelPacks: two packs have the ID"},
        {"/levelPacks/2/button", "Sprites/nope", "levelPacks[2].button: names no picture"},
        {"/skins", Json::array(), "skins: must not be empty"},
        {"/boardSkins", Json::array(), "boardSkins: must not be empty"},
    };
    // Every case starts from a fresh copy with one value replaced, so the error can only come from
    // that field. The JSON pointer creates a path that does not exist, so a mistyped one would add
    // an extra entry and leave the intended field intact.
    for (const auto& [field, value, error] : cases) {
        Json broken = authored;
        broken[Json::json_pointer(field)] = value;
        temp.Write("GameSettings.json", broken.dump());
        // The launch itself has to fail, before any scene could use the bad value.
        EXPECT_FALSE(Launch());
        TakeError(error);
    }
}

}  // namespace
}  // namespace test
