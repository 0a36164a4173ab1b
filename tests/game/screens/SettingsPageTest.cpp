/*
 * Compares three views of the same settings: what the switches show, what is played, and what lies
 * in the preferences file. The fixture opens that file in a temporary folder and stores haptics
 * off, music and sound on before any map is loaded. OpenSettings then brings the page up, and
 * Shown and PlayFeedback reduce its state to values that can be compared before and after a tap or
 * a Relaunch.
 */
#include "game/root/HapticManager.h"
#include "game/root/Localization.h"
#include "game/root/SoundManager.h"
#include "game/screens/SettingsMenu.h"
#include "tests/game/screens/MapSceneTest.h"
#include "tests/support/StoreFile.h"

namespace test {
namespace {

constexpr int kSettingsPage = 4;

/// The settings page of the map scene, on preferences kept in a file as the player's are.
class SettingsPage : public MapSceneTest {
protected:
    void SetUp() override {
        storeFile = temp.path() / "prefs.sqlite";
        // Opened before the settings are written, so that they land in this file. The path is kept
        // for reading the file directly, past Prefs.
        Prefs::Open(storeFile);
        // A first launch's settings.
        Prefs::SetInt("HasHaptic", 0);
        Prefs::SetInt("HasMusic", 1);
        Prefs::SetInt("HasSFX", 1);
    }
    void OpenSettings() {
        OpenMap(3);
        // Jumps instead of sliding, so a single step is enough before the rows are tapped.
        menu().scroll->ScrollToScreenInstant(kSettingsPage);
        Step();
    }
    static SettingsMenu& settings() { return *menu().settings; }
    static bool MusicPlays() { return SoundManager::get->musicSource->isPlaying(); }
    /// Each switch's state as its knob and its background show it.
    static std::vector<bool> Shown() {
        // The order is haptics, music, sound: {false, true, true} is the first launch's state.
        std::vector<bool> shown;
        for (const ToggleButton* toggle :
             {settings().haptics.get(), settings().music.get(), settings().sfx.get()}) {
            // One background is on at a time, and the knob rests where isOn says. The value
            // returned comes from the graphics, so a look that differs from the state is caught.
            EXPECT_NE(toggle->backgroundYes->enabled(), toggle->backgroundNo->enabled());
            EXPECT_EQ(toggle->knob->transform()->localPosition(),
                      toggle->isOn ? toggle->buttonPosYes : toggle->buttonPosNo);
            shown.push_back(toggle->backgroundYes->enabled() && toggle->iconYes->enabled());
        }
        return shown;
    }
    /// A sound effect and a vibration; whether each was played.
    std::pair<bool, bool> PlayFeedback() {
        // Earlier sounds and vibrations stay in the records, so the counts are taken before and
        // compared after.
        const int pops = CountPlayed("pop");
        const std::size_t vibrations = haptics.played.size();
        SoundManager::get->PlayPopSound();
        HapticManager::Play(HapticForce::Heavy);
        StepSeconds(0.5f);
        return {CountPlayed("pop") > pops, haptics.played.size() > vibrations};
    }
};

TEST_F(SettingsPage, AFirstLaunchShowsHapticsOffAndPunchesTheTwoThatAreOn) {
    RemoteConfigLoader::Use(config);
    // A single step follows the load, so that the punches it starts are still running when the
    // scales are read.
    LoadScene("MapMenu");
    Step();
    EXPECT_THAT(Shown(), ElementsAre(false, true, true));
    // The two punches share an id: the sound's, started last, cuts the music's short.
    EXPECT_NE(settings().sfx->toggle->localScale, Vec3(1)) << "punching";
    EXPECT_EQ(settings().music->toggle->localScale, Vec3(1));
    // This switch is off and does not punch at all, unlike the music's, whose punch was ended.
    EXPECT_EQ(settings().haptics->toggle->localScale, Vec3(1));
    StepSeconds(0.5f);
    EXPECT_EQ(settings().sfx->toggle->localScale, Vec3(1));
    EXPECT_EQ(settings().textVersion->text, "Game Version: " + device.version);
    EXPECT_GT(settings().music->buttonPosYes.x, settings().music->buttonPosNo.x);
}

TEST_F(SettingsPage, TheVersionIsLabelledInThePlayersLanguageAndFollowsAChangeOfIt) {
    Localization::forcedLanguage = "DE";
    OpenSettings();
    EXPECT_EQ(settings().textVersion->text, "Spielversion: " + device.version);
    Localization::forcedLanguage = "JA";
    // The label was filled in the first language, and the new one has to reach it without another
    // load.
    Localization::TranslateAll();
    EXPECT_EQ(settings().textVersion->text, "ゲームバージョン：" + device.version);
}

TEST_F(SettingsPage, EachSwitchIsStoredAndObeyedAtOnceAndAfterARestart) {
    OpenSettings();
    ASSERT_TRUE(MusicPlays());
    // The pair is sound, then vibration: {true, false} means sound on and haptics off.
    EXPECT_EQ(PlayFeedback(), std::pair(true, false));

    // One tap per row turns all three switches over, which tests both directions: haptics go on,
    // music and sound go off.
    for (const char* row : {"HapticsRow", "MusicRow", "SfxRow"}) ASSERT_TRUE(Tap(row)) << row;
    EXPECT_THAT(Shown(), ElementsAre(true, false, false));
    EXPECT_FALSE(MusicPlays()) << "paused at once";
    EXPECT_EQ(PlayFeedback(), std::pair(false, true));
    // Read from the file before the Relaunch, so the values must have been written at the tap and
    // not on closing.
    EXPECT_EQ(ReadStoredInt(storeFile, "HasHaptic"), 1);
    EXPECT_EQ(ReadStoredInt(storeFile, "HasMusic"), 0);
    EXPECT_EQ(ReadStoredInt(storeFile, "HasSFX"), 0);

    Relaunch();
    OpenSettings();
    EXPECT_THAT(Shown(), ElementsAre(true, false, false));
    EXPECT_FALSE(MusicPlays());
    EXPECT_EQ(PlayFeedback(), std::pair(false, true));

    for (const char* row : {"HapticsRow", "MusicRow", "SfxRow"}) ASSERT_TRUE(Tap(row)) << row;
    EXPECT_TRUE(MusicPlays()) << "playing again at once";
    Relaunch();
    OpenSettings();
    EXPECT_THAT(Shown(), ElementsAre(false, true, true));
    EXPECT_TRUE(MusicPlays());
    EXPECT_EQ(PlayFeedback(), std::pair(true, false));
}

TEST_F(SettingsPage, APunchStillRunningEndsWhenAnotherSwitchChanges) {
    OpenSettings();
    ASSERT_TRUE(Tap("HapticsRow"));
    // Three steps leave the punch in mid-motion. The scale has to differ from 1 here, or the check
    // after the next change would prove nothing.
    Step(3);
    ASSERT_NE(settings().haptics->toggle->localScale, Vec3(1));
    // Calling the handler directly lets the scale be read with no step in between.
    settings().OnClickSFX();
    EXPECT_EQ(settings().haptics->toggle->localScale, Vec3(1));
}

TEST_F(SettingsPage, ThePrivacyButtonOpensThePrivacyChoices) {
    // Services that can word their privacy panel, on which the player has answered already.
    Prefs::SetInt("ZORVEX_PRIVACY_CONSENT", 1);
    services.emplace(sdk::SessionConfig{.translate = [](const std::string& key) { return key; }}, ads);
    OpenSettings();
    // The panel must not be there yet, or the later tap on it would say nothing about the privacy
    // button.
    EXPECT_FALSE(Tap("Accept"));
    ASSERT_TRUE(Tap("PrivacyButton"));
    ASSERT_TRUE(Tap("Accept"));
}

}  // namespace
}  // namespace test
