/*
 * Checks the desktop program at two levels. Option parsing, route detection, the folder lock and
 * the mixer are called directly, while exit codes, a headless boot and a second game on the same
 * folder are tried by running the program and looking at its exit code, its output and the files
 * it leaves. Tests on the fixture use its `temp` folder for files and its `log` for messages, so
 * they do not touch a player's real progress.
 */
#include "app/Desktop.h"
#include "app/MixerBackend.h"
#include "app/Options.h"
#include "engine/audio/AudioSource.h"
#include "engine/store/FolderLock.h"
#include "engine/store/Prefs.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RunProgram.h"

namespace test {
namespace {

using Program = EngineTest;

TEST(CommandLine, RefusesWhatItCannotUse) {
    // The texts are fragments of the expected message. The values fail in different ways: none
    // given, below the minimum, a stray letter after the digits, half a size, a side too large, or
    // another option where a path is due.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"--frames"}, "--frames needs a number above 0"},
        {{"--frames", "0"}, "not \"0\""},
        {{"--seed", "1x"}, "--seed needs a whole number"},
        {{"--window", "540"}, "--window needs WxH"},
        {{"--window", "540x99999"}, "--window needs WxH"},
        {{"--msaa", "32"}, "--msaa needs a number from 0 to 16"},
        {{"--lang", "NL"}, "--lang needs"},
        {{"--data-dir", "--headless"}, "--data-dir needs a path"},
        {{"--assets", "/no/such/folder"}, "--assets needs a folder"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window"},
    };
    for (const auto& [arguments, message] : cases)
        EXPECT_THAT(app::ParseOptions(arguments).error(), HasSubstr(message));
    // A lower-case language code with a region is accepted, where the upper-case "NL" above is
    // refused.
    EXPECT_EQ(app::ParseOptions({"--window", "300x400", "--lang", "zh-tw"})->windowSize(),
              glm::ivec2(300, 400));
}

TEST_F(Program, TheNetworkIsThereWhenTheSystemHasADefaultRouteUnlessOfflineIsAsked) {
    constexpr char kHeader[] =
        "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n";
    // Its destination is not zero, so this route covers only the local network and is no default
    // route.
    constexpr char kLocal[] = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    // An all-zero destination with prefix length 00 looks like a default route, but the flags
    // 00200200 hold the reject bit 0200 and lack the up bit 0001, so it must not count.
    constexpr char kV6Reject[] =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200 lo\n";
    // Each case is a table, whether it is in the IPv6 format, and the expected answer. Flags are
    // hexadecimal bits: 0003 is up with a gateway and counts, while the wlan0 route with 0002 has
    // a gateway but is not up. Malformed lines and an empty table mean no route.
    const std::tuple<std::string, bool, bool> cases[] = {
        {Concat(kHeader, kLocal, "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"), false,
         true},
        {Concat(kHeader, kLocal), false, false},
        {Concat(kHeader, "wlan0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n"), false, false},
        {Concat(kHeader, "eth0\t00000000\tzz\n", "garbage\n"), false, false},
        {kV6Reject, true, false},
        {Concat(kV6Reject,
                "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                "fd000000000000000000000000000001 00000400 00000003 00000000 00000003 eth0\n"),
         true, true},
        {"", false, false},
    };
    for (const auto& [table, ipv6, reachable] : cases) {
        temp.Write("route", table);
        EXPECT_EQ(app::HasDefaultRoute(temp.path() / "route", ipv6), reachable) << table;
    }
    EXPECT_FALSE(app::HasDefaultRoute(temp.path() / "missing", false));
    EXPECT_FALSE(app::DesktopDevice("", true).IsInternetReachable());
    EXPECT_TRUE(app::ParseOptions({"--offline"})->offline);
}

TEST_F(Program, ExitCodesTellBadArgumentsFromBadAssets) {
    EXPECT_EQ(RunGame("--help").exitCode, 0);
    EXPECT_EQ(RunGame("--fast").exitCode, 2);
    // The folder exists, so the options are accepted and the run fails later, on the missing
    // settings file. That is why the code is 1 and not the 2 of a bad option.
    const ProgramRun run =
        RunGame(Concat("--headless --frames 1 --assets ", temp.path(), " --data-dir ", temp.path()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("GameSettings.json: no such file"));
}

TEST_F(Program, AHeadlessRunBootsIntoTheFirstLevelAndKeepsItsData) {
    const auto remote = temp.Write("answer.json", R"({"LivesSystemConfig": {"maxLives": 8}})");
    // The second launch finds the data of the first. No --data-dir is given, so this also covers
    // the default folder below XDG_DATA_HOME.
    for (int launch = 0; launch < 2; ++launch) {
        const ProgramRun run = RunGame(Concat("--headless --frames 90 --verbose --remote-config ", remote),
                                       Concat("XDG_DATA_HOME=", temp.path()));
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.output,
                    testing::AllOf(HasSubstr("Init du level manager"), testing::Not(HasSubstr("error"))));
    }
    // Opened after both programs have ended, to read what they saved: one session counted per
    // launch makes 2, and the 8 lives match maxLives in the remote answer.
    Prefs::Open(temp.path() / "hueslide/prefs.sqlite");
    EXPECT_EQ(Prefs::GetInt("ZORVEX_ANALYTICS_SESSION_COUNT"), 2);
    EXPECT_EQ(Prefs::GetInt("LivesWhenLastChecked"), 8);
}

TEST_F(Program, ASecondGameOnTheSameProgressIsTurnedAway) {
    const std::string arguments = Concat("--headless --frames 30 --data-dir ", temp.path());
    {
        // Another game holding the folder, by the lock that every game takes.
        const Result<FolderLock> first = FolderLock::Acquire(temp.path());
        // The lock lives until the end of this block; the run after the block needs it released.
        ASSERT_TRUE(first);
        const ProgramRun second = RunGame(arguments);
        EXPECT_EQ(second.exitCode, 1);
        EXPECT_THAT(second.output, HasSubstr("Hue Slide is already running with its progress in"));
        // The game that is turned away must leave before it creates the preferences.
        EXPECT_FALSE(std::filesystem::exists(temp.path() / "prefs.sqlite"));
    }
    EXPECT_EQ(RunGame(arguments).exitCode, 0) << "the folder is free again";
    EXPECT_TRUE(FolderLock::Acquire(temp.path())) << "and freed by a game that ended";
}

TEST_F(Program, AFolderWhereNoLockCanBeMadeIsPlayedWithoutOneAndSaysWhy) {
    // Even to root, the kernel's own folder refuses a new file, and holds none of that name to read.
    const Result<FolderLock> lock = FolderLock::Acquire("/sys");
    // The result counts as a success although no lock file could be made, so the game can go on.
    EXPECT_TRUE(lock);
    EXPECT_TRUE(log.Contains("Cannot make the lock file /sys/hueslide.lock (Permission denied)"));
    EXPECT_FALSE(log.Contains("No such file"));
}

TEST_F(Program, SoundGoesToTheMixerOrNowhereWithoutADevice) {
    // SDL has no driver called "none", so opening fails on any machine; "dummy" below is SDL's own
    // driver that needs no hardware.
    setenv("SDL_AUDIODRIVER", "none", true);
    EXPECT_FALSE(app::MixerBackend::Open());
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("playing without sound")));

    setenv("SDL_AUDIODRIVER", "dummy", true);
    const auto mixer = app::MixerBackend::Open();
    ASSERT_TRUE(mixer);
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->loop = true;
    music->SetClip(AudioClip::Load("Audio/music_boss"));
    music->Play();
    music->SetVolume(0.5f);
    // Channel -1 asks for the number of playing channels, and volume -1 reads the volume without
    // setting it. Half of the maximum of 128 is 64, so a volume set after Play reaches the
    // channel.
    EXPECT_EQ(std::pair(Mix_Playing(-1), Mix_Volume(0, -1)), std::pair(1, MIX_MAX_VOLUME / 2));
    music->Pause();
    EXPECT_TRUE(Mix_Paused(0));
    // SDL_mixer still counts a paused channel as playing, so it is Stop that brings the count to
    // 0.
    music->Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace test
