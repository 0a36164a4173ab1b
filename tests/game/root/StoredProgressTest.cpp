/*
 * Plays the game against a store on disk, cuts it off at awkward moments and checks what the next
 * launch makes of the file. A test sets values through Prefs, or writes the file directly while
 * the store is closed, then drives play to a win. Expectations come from two sides: OnDisk reads
 * the file itself, while root() and ui() show what the running game holds. KillAndRelaunch stands
 * between the two, so whatever is checked after it has come back from the file.
 */
#include <climits>

#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/board/LevelPacksManager.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/SaveProblemNotice.h"
#include "tests/support/GameTest.h"
#include "tests/support/StoreFile.h"

namespace test {
namespace {

/// The game on a store in a file, as the player has it, where a kill leaves only what was committed.
class StoredProgress : public GameTest {
protected:
    void SetUp() override {
        storeFile = file;
        Prefs::Open(file);
    }

    /// Ends the run the way a kill does, before anything more is written, and starts another on the file.
    void KillAndRelaunch() { Relaunch(); }
    // Steps frames until the root object exists, then names the scene the game settled in. In
    // these tests a new game lands in "Main" and stored progress in "MapMenu".
    std::string Boot() {
        LoadScene("Boot");
        StepUntil([] { return R::get != nullptr; });
        return SceneManager::GetActiveScene().name;
    }
    /// What a kill now would leave of a key.
    long long OnDisk(const std::string& key) const { return ReadStoredInt(file, key).value_or(-1); }
    // Looked up at each call, so that no test keeps a pointer to a notice from before a relaunch.
    static SaveProblemNotice* Notice() { return FindObjectOfType<SaveProblemNotice>(); }

    std::filesystem::path file = temp.path() / "data/prefs.sqlite";
};

// One win moves two values: the finished level from 11 to 12 and the bank from 40 by the 9 moves
// left to 49. Both are compared as a pair, so a frame at which just one of them had reached the
// file would fail.
TEST_F(StoredProgress, AKillAtAnyFrameOfTheWinKeepsTheLevelAndItsWholeReward) {
    // Late enough for the win interstitial, which here lasts 1.5 s or never ends.
    for (const int adFrames : {90, INT_MAX}) {
        Prefs::SetInt("LastLevelFinished", 11);
        Prefs::SetInt("Bank", 40);
        ads.delayFrames = adFrames;
        Play(kOneMoveBoard);
        // The winning flick is itself a move, hence the extra 1: the count goes from max - 10 to
        // max - 9, which leaves 9 moves to be paid.
        manager().moveCount = manager().nbMaxMoves - 9 - 1;
        ASSERT_TRUE(StepUntil([] { return controls().isOn; }));
        Flick(Direction::Right);
        ASSERT_TRUE(StepUntil([] { return root().won; }));

        // Every frame from the win to 2 s after its screen opened, or 10 s into the endless ad.
        int framesOnScreen = 0;
        // The check runs before Step, so frame 0 is the very frame in which the win was seen.
        for (int frame = 0; framesOnScreen < 120 && frame < 600; ++frame, Step()) {
            ASSERT_EQ(std::pair(OnDisk("LastLevelFinished"), OnDisk("Bank")), std::pair(12LL, 49LL)) << frame;
            framesOnScreen += ui().menuWin->activeInHierarchy();
        }
        // With the endless ad the win screen must not have opened, which shows that the reward is
        // stored without waiting for it.
        EXPECT_EQ(framesOnScreen > 0, adFrames == 90);

        // In the second round this kill falls while the ad is still up.
        KillAndRelaunch();
        LoadMain();
        EXPECT_EQ(std::pair(root().lastLevelFinished, root().m_Bank), std::pair(12, 49)) << adFrames;
        EXPECT_EQ(ui().levelText->text, "Level 13");
        // Clears whatever else this round stored before the next one sets its own two values.
        Prefs::DeleteAll();
    }
}

TEST_F(StoredProgress, AFirstLaunchCutShortIsCompletedAtTheNextOne) {
    // The state a kill leaves right after the first value: marked as initialised, with the other
    // defaults still missing.
    Prefs::SetInt("HasInit", 1);
    KillAndRelaunch();
    EXPECT_EQ(Boot(), "Main");
    EXPECT_TRUE(log.Contains("First-launch values were missing"));
    for (const auto& [key, value] :
         {std::pair{"HasMusic", 1}, {"HasSFX", 1}, {"HasTilt", 1}, {"HasHaptic", 0}})
        EXPECT_EQ(OnDisk(key), value) << key;
    EXPECT_EQ(Prefs::GetString("Username"), "YOU");
    EXPECT_EQ(Prefs::GetInt(settings->levelPacks.front().ID + "Unlocked"), 1);
    EXPECT_TRUE(root().hasMusic && root().hasSfx);

    // Once complete, nothing is written again, nor a player's own choices overwritten.
    Prefs::SetInt("HasMusic", 0);
    // Drops the lines of the launch before, so that the check below speaks for the second launch
    // alone.
    log.lines.clear();
    KillAndRelaunch();
    Boot();
    EXPECT_FALSE(log.Contains("First-launch values") || log.Contains("RESTART PLAYERPREF"));
    EXPECT_EQ(OnDisk("HasMusic"), 0);
}

// A win without a star must differ from a level never won. The stored 0 makes the difference, as
// OnDisk would answer -1 for a missing key. Level IDs count from 0, so winning ID 3 makes 4 levels
// finished.
TEST_F(StoredProgress, APackLevelWonWithoutAStarStaysWon) {
    config.LevelPack.IsEnabled = true;
    const std::string pack = ReloadSceneSettings::currentPackID = settings->levelPacks[0].ID;
    ReloadSceneSettings::currentLevelID = 3;
    Play(kOneMoveBoard);
    // Winning takes at least one more move, which carries the count past the two-star mark. The
    // score of 0 asserted below confirms that this earns no star.
    manager().moveCount = manager().nbMoves2Star;
    ASSERT_TRUE(PlayToWinScreen());
    ASSERT_EQ(ui().score, 0);

    KillAndRelaunch();
    LoadMain();
    EXPECT_EQ(OnDisk("StarsForLevel-" + pack + "-3"), 0);
    EXPECT_EQ(root().lastLevelFinished, 4);
    EXPECT_EQ(root().levelPacksManager->dicoPackState[pack][3], 0);
}

// Pack mode starts from its own count of 0 and wins a level there. Once packs are off again, the
// 40 from before must be back, neither replaced by the pack count nor raised by the pack win.
TEST_F(StoredProgress, TheSagaLevelOutlivesATurnOfPackMode) {
    Prefs::SetInt("LastLevelFinished", 40);
    config.LevelPack.IsEnabled = true;
    ReloadSceneSettings::currentPackID = settings->levelPacks[0].ID;
    LoadMain();
    EXPECT_EQ(root().lastLevelFinished, 0) << "pack mode counts its own levels";
    ASSERT_TRUE(PlayToWinScreen());

    config.LevelPack.IsEnabled = false;
    KillAndRelaunch();
    EXPECT_EQ(Boot(), "MapMenu");
    EXPECT_EQ(root().lastLevelFinished, 40);
    EXPECT_EQ(OnDisk("SagaLevelFinished"), -1) << "no longer needed";
    ASSERT_TRUE(Tap("PlayButton"));
    EXPECT_EQ(ui().levelText->text, "Level 41");
}

TEST_F(StoredProgress, TheBoardSkinRecordFitsTheSkinsThereAre) {
    // Fixes the number of skins at three, so the cases below hold whatever the settings contain.
    settings->boardSkins.resize(3);
    // Stored record, stored choice, then the expected record and choice. A short record is filled
    // up with 0 and a long one cut to three entries; skin 0 is owned even if stored as 0. A choice
    // that is not owned, or outside 0 to 2, falls back to 0: "[1]" with choice 2 gives {1, 0, 0}
    // and 0.
    const std::tuple<const char*, int, std::vector<int>, int> cases[] = {
        {"[1]", 2, {1, 0, 0}, 0},     {"[1,0,1,1,1]", 2, {1, 0, 1}, 2}, {"[]", 0, {1, 0, 0}, 0},
        {"[0,1,0]", 1, {1, 1, 0}, 1}, {"[1,1,1]", 3, {1, 1, 1}, 0},     {"[1,1,1]", -1, {1, 1, 1}, 0},
    };
    for (const auto& [stored, boardSkinKey, owned, selected] : cases) {
        Prefs::SetString("BoardSkinSaveKey", Concat(R"({"m_SaveState":)", stored, "}"));
        Prefs::SetInt("BoardSkinKey", boardSkinKey);
        LoadMain();
        EXPECT_EQ(root().m_BoardSkinSave.m_SaveState, owned) << stored;
        EXPECT_EQ(root().currentBoardSkin, selected) << stored << " " << boardSkinKey;
        EXPECT_EQ(Prefs::GetInt("BoardSkinKey"), boardSkinKey) << "left as it is";
    }

    // Whoever unlocks a skin stores the record it changed.
    BoardSkinSave offered = root().m_BoardSkinSave;
    // Works on a copy, so the stored text must come from the object that was changed and not from
    // the root's record. Skin 2 sets the last entry; skin 3 has no entry and leaves [1,0,1] as it
    // is.
    offered.m_SaveState = {1, 0, 0};
    offered.UnlockSkin(2);
    offered.UnlockSkin(3);
    EXPECT_EQ(Prefs::GetString("BoardSkinSaveKey"), R"({"m_SaveState":[1,0,1]})");
}

TEST_F(StoredProgress, CountersStopAtTheMostTheGameCanHold) {
    config.CoinSystem.IsEnabled = true;
    const char* counters[] = {"Bank",       "Currency",          "CubesCollected",
                              "SwipeLevel", "LastLevelFinished", "ZORVEX_ANALYTICS_SESSION_COUNT"};
    // The largest int, then a value beyond the int range on either side.
    for (const long long stored : {static_cast<long long>(INT_MAX), 1LL << 40, -(1LL << 40)}) {
        // The values go into the file directly, so the store is closed first and reads them at the
        // relaunch.
        Prefs::Close();
        for (const char* key : counters) WriteStoredInt(file, key, stored);
        KillAndRelaunch();
        settings->coinsWon3Star = INT_MAX;
        Play(kOneMoveBoard);
        ASSERT_TRUE(PlayToWinScreen());
        Tap("DoubleStarsButton");
        StepSeconds(1);

        const long long most = INT_MAX, least = INT_MIN;
        // Expected sums are kept in long long, so that they can pass INT_MAX before std::min caps
        // them. For -(1LL << 40) the start is INT_MIN and the balance 0: sessions end at INT_MIN +
        // 1, the bank at 6 for three stars.
        const long long start = std::clamp(stored, least, most);
        // Nor does a balance go below nothing.
        const long long balance = std::max(start, 0LL);
        EXPECT_EQ(OnDisk("ZORVEX_ANALYTICS_SESSION_COUNT"), std::min(start + 1, most)) << stored;
        EXPECT_EQ(OnDisk("CubesCollected"), std::min(balance + 1, most)) << stored;
        EXPECT_EQ(OnDisk("Bank"), std::min(balance + 6, most)) << "two crowns a star";
        EXPECT_EQ(OnDisk("Currency"), std::min(balance + 2 * most, most))
            << "a payout beyond counting, twice";
        for (const char* balanceKey : {"Bank", "Currency", "CubesCollected"}) {
            if (stored < 0) TakeError(Concat("Stored ", balanceKey, " is ", least, "; playing on from 0"));
        }
        // INT_MAX still fits and passes without this message; the other two values do not fit.
        EXPECT_EQ(log.Contains("more than the game can count"), stored != INT_MAX);
        // Level counts leave room for the numbers that are made from them.
        const int levels = stored < 0 ? 0 : 1'000'000'000;
        EXPECT_EQ(std::pair(root().swipeLevel, root().lastLevelFinished), std::pair(levels, levels + 1));
        TakeError(Concat("playing on from ", levels));
    }
}

TEST_F(StoredProgress, ADamagedStoreIsKeptBesideTheNewGameAndThePlayerIsToldOnce) {
    Prefs::Close();
    const std::string damaged(500, 'x');
    temp.Write("data/prefs.sqlite", damaged);
    KillAndRelaunch();
    TakeError("not a valid preferences store");
    EXPECT_EQ(Boot(), "Main") << "a new game";
    ASSERT_TRUE(StepUntil([] { return Notice()->damagedScreen->activeSelf(); }));
    EXPECT_FALSE(Notice()->screen->activeSelf()) << "saving works";
    ASSERT_TRUE(Tap("StoreDamagedOk"));
    EXPECT_FALSE(Notice()->damagedScreen->activeSelf());
    // The damaged bytes must survive unchanged under the new name, while a fresh store takes the
    // old path.
    EXPECT_EQ(*ReadFile(file.string() + ".corrupt"), damaged);
    EXPECT_TRUE(std::filesystem::exists(file));
    StepSeconds(2);
    EXPECT_FALSE(Notice()->damagedScreen->activeSelf()) << "once";

    KillAndRelaunch();
    Boot();
    StepSeconds(2);
    EXPECT_FALSE(Notice()->HasShownDamaged()) << "the new store is sound";
}

TEST_F(StoredProgress, AStoreThatCannotBeWrittenKeepsItsProgressAndThePlayerIsToldOnce) {
    using Fault = StoreFaults::Fault;
    for (const Fault fault : {Fault::ReadOnlyFile, Fault::ReadOnlyFolder, Fault::FullDisk}) {
        // The starting values are written while the store still accepts them, and it is closed
        // before the fault begins.
        Prefs::Open(file);
        Prefs::SetInt("HasInit", 1);
        Prefs::SetInt("LastLevelFinished", 5);
        Prefs::SetInt("Bank", 30);
        Prefs::Close();
        {
            // The fault lasts as long as this object, so the file is read again after the block,
            // when the store is reachable.
            const StoreFaults faults(fault);
            KillAndRelaunch();
            EXPECT_EQ(Boot(), "MapMenu");
            EXPECT_EQ(std::pair(root().lastLevelFinished, root().m_Bank), std::pair(5, 30));
            ASSERT_TRUE(StepUntil([] { return Notice()->screen->activeSelf(); }));
            ASSERT_TRUE(Tap("SaveProblemOk"));
            EXPECT_FALSE(Notice()->screen->activeSelf());

            // Play goes on, and a further refusal is not news.
            ASSERT_TRUE(Tap("PlayButton"));
            ASSERT_TRUE(PlayToWinScreen());
            // The running game still pays one for each move left, though the file stays at 30.
            EXPECT_EQ(root().m_Bank, 30 + manager().MovesLeft());
            EXPECT_FALSE(Notice()->screen->activeSelf());
            TakeError("Preferences: ");
        }
        EXPECT_EQ(OnDisk("Bank"), 30) << "the file keeps what it held";
    }
}

}  // namespace
}  // namespace test
