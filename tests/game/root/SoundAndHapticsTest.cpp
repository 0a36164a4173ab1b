/*
 * Checks vibration and music through the recorders of the test fixture, which keep what was played
 * and in which order. Music and haptics are switched on in the preferences before the board loads,
 * while sound effects are left unset. The fade tests rely on the timing of one cross-fade: 0.35
 * seconds down, the switch of tracks, and 0.35 seconds up.
 */
#include "game/root/HapticManager.h"
#include "game/root/SoundManager.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

class Feedback : public GameTest {
protected:
    void SetUp() override {
        Prefs::SetInt("HasMusic", 1);
        Prefs::SetInt("HasHaptic", 1);
        Play(kOneMoveBoard);
        Step();
    }
    static SoundManager& sound() { return *SoundManager::get; }
    static AudioSource& music() { return *sound().musicSource; }
};

TEST_F(Feedback, AVibrationDuringTheCooldownIsDropped) {
    LoadMain();
    Step();
    HapticManager::Play(HapticForce::Light);
    StepSeconds(0.05f);
    // This one comes 0.05 seconds after the first and is dropped. The heavy one comes 0.12 seconds
    // after the first and plays, although only 0.07 seconds have passed since the dropped call.
    HapticManager::Play(HapticForce::Medium);
    StepSeconds(0.07f);
    HapticManager::Play(HapticForce::Heavy);
    EXPECT_THAT(haptics.played, ElementsAre(HapticPreset::LightImpact, HapticPreset::HeavyImpact));
}

TEST_F(Feedback, WithEffectsOffOnlyTheMusicIsHeardAndOneManagerKeepsPlayingIt) {
    const Ref<SoundManager> first = SoundManager::get;
    Swipe("R");
    LoadMain();
    Step();
    EXPECT_THAT(FindObjectsOfType<SoundManager>(), ElementsAre(first.get()));
    sound().TurnOff();
    sound().TurnOn();
    // The list has to match exactly, so an effect from the swipe or a second start of the music
    // after the reload would fail it.
    EXPECT_THAT(audio.events, ElementsAre("play Audio/music_ambient", "pause Audio/music_ambient",
                                          "resume Audio/music_ambient"));
}

TEST_F(Feedback, ACrossFadeSwitchesTheTrackAtItsQuietest) {
    const float volume = music().volume();
    sound().FadeMusicToBoss();
    EXPECT_EQ(FramesUntil([] { return music().clip() == sound().bossTrack; }), 21);
    EXPECT_EQ(music().volume(), 0);
    // Asking again for the fade that is under way must not restart it: the volume is back on time
    // and the boss track was started once.
    sound().FadeMusicToBoss();
    StepSeconds(0.35f);
    EXPECT_EQ(music().volume(), volume);
    EXPECT_EQ(CountPlayed("music_boss"), 1);
}

TEST_F(Feedback, AnInterruptedFadeStillEndsAtFullVolume) {
    const float volume = music().volume();
    const Action interruptions[] = {
        [] { sound().FadeMusicToAmbient(); },
        [] {
            // Picks a track other than the current ambient one, so the change is a real one on
            // both passes of the loop.
            sound().ChangeAmbientMusic(
                sound().backgroundSounds[sound().ambientTrack == sound().backgroundSounds[1] ? 2 : 1]);
        },
        [this] { LoadMain(); },
    };
    for (const Action& interrupt : interruptions) {
        // 0.2 seconds falls before the switch of tracks and 0.45 after it, so each interruption
        // meets both the falling and the rising half. The second of waiting afterwards exceeds a
        // whole fade of 0.7 seconds.
        for (const float after : {0.2f, 0.45f}) {
            sound().FadeMusicToBoss();
            StepSeconds(after);
            interrupt();
            StepSeconds(1);
            EXPECT_EQ(music().volume(), volume);
            EXPECT_TRUE(music().isPlaying() && music().clip() == sound().ambientTrack);
        }
    }
}

// With the root, the UI and the level manager destroyed, the fade still runs and changes the clip,
// but the new track is not started.
TEST_F(Feedback, AFadeOutlivesTheRoot) {
    sound().FadeMusicToBoss();
    Destroy(root().gameObject());
    for (Component* user : {static_cast<Component*>(&ui()), static_cast<Component*>(&manager())})
        Destroy(user->gameObject());
    StepSeconds(1);
    EXPECT_TRUE(music().clip() == sound().bossTrack && !music().isPlaying());
}

}  // namespace
}  // namespace test
