/*
 * Plays the cube shooter in its plain and filling variants and checks that cubes, block fills,
 * finished storeys and bank stars add up. A typical test enters the scene with a number of cubes,
 * holds the finger down to shoot, steps on until everything in the air has landed, and reads the
 * stored values and the widgets. Progress lives in the store and outlasts a scene load, so tests
 * that need a fresh tower within a loop wipe Prefs before entering again. Two tests keep the store
 * in a file and relaunch, to see what a killed game would find.
 */
#include <climits>

#include "engine/ui/Text.h"
#include "game/modes/CubeShooterBankCounter.h"
#include "game/modes/CubeShooterEnding.h"
#include "game/modes/CubeShooterNewSkinPopup.h"
#include "game/modes/CubeShooterRVButton.h"
#include "tests/game/modes/CubeShooterTest.h"
#include "tests/support/StoreFile.h"

namespace test {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class CubeShooterPlay : public CubeShooterTest {
protected:
    static CubeShooterEnding& ending() { return *FindObjectOfType<CubeShooterEnding>(); }
    static bool EndingShown() { return ending().Root->activeInHierarchy(); }
    /// The stars of the bank once every one in the air has landed.
    int BankWhenSettled() {
        StepSeconds(4);
        return root().m_Bank;
    }
    // Covers the storey being filled and no finished one, so a full count of cubes also needs the
    // blocks of the storeys completed before it.
    static int Filled() {
        int sum = 0;
        for (const int progress : Progress()) sum += progress;
        return sum;
    }
    // Also limited to the current storey. A block is full from CubeNeededPerElement upwards.
    static int FullBlocks() {
        return static_cast<int>(std::ranges::count_if(
            Progress(), [](int progress) { return progress >= shooter().CubeNeededPerElement; }));
    }

    /// The storeys completed while the finger is down, counted by the stored pattern that each one was.
    struct Completed {
        int storeys = 0;
        // Summed from each pattern's own BlockCount because storeys may differ in size: one of 12
        // blocks and one of 20 give 2 storeys and 32 blocks.
        int blocks = 0;
    };
    /// Steps with the finger down until `done` holds or the cubes are spent, then lifts it.
    template <class Done>
    Completed ShootUntil(Done done) {
        Completed completed;
        Press(Screen::size() / 2.0f);
        while (Cubes() > 0 && !done()) {
            const int before = CubeShooterSave::PatternsCompleted();
            // Read before the step, since completing a storey moves the current id on to the next
            // pattern and the blocks would be counted from the wrong one.
            const int pattern = CubeShooterSave::CurrentPatternID();
            Step();
            // One shot a frame at most, so at most one storey.
            if (CubeShooterSave::PatternsCompleted() == before) continue;
            EXPECT_EQ(CubeShooterSave::PatternsCompleted(), before + 1);
            ++completed.storeys;
            completed.blocks += shooter().Data->Patterns[pattern].BlockCount();
        }
        Release();
        return completed;
    }
    static std::string BankShown() { return FindObjectOfType<CubeShooterBankCounter>()->Text->text; }
};

TEST_F(CubeShooterPlay, ThePlainTowerSpendsEveryCubeAndPaysEveryFourthStoreyThenShowsItsHeight) {
    Prefs::SetInt("Bank", 0);
    Enter(120, false);
    EXPECT_FALSE(EndingShown());
    ShootAll();
    EXPECT_FALSE(EndingShown()) << "not before two seconds after the last cube";
    EXPECT_TRUE(StepUntil(EndingShown));
    const int completed = CubeShooterSave::PatternsCompleted();
    ASSERT_GE(completed, 4) << "120 cubes, one a block";
    // Whole division drops the storeys since the last payment: 9 completed storeys pay twice. Each
    // payment is 10 to 19 stars, which makes 20 to 38 in that case.
    const int paid = completed / 4;
    EXPECT_THAT(BankWhenSettled(), AllOf(Ge(10 * paid), Le(19 * paid)));
    EXPECT_EQ(ending().Text->text, Concat(50 * completed, "m!"));
    // The curve takes the height, 50 for each storey, so 5 storeys are looked up at 250. The cast
    // drops the fraction before the text is compared.
    const int percent = static_cast<int>(ending().PercentCurve.Evaluate(50.0f * completed));
    EXPECT_EQ(ending().PercentText->text, Concat(percent, "%"));
    EXPECT_EQ(Cubes(), 0);
}

TEST_F(CubeShooterPlay, TheTowerIsDrawnOutlinedExceptInThePlainVariant) {
    // The rows with 600 cubes tell the two switches apart: the outline follows `filling`, while
    // FastVersion follows the number of cubes, from 500 up.
    const struct {
        int cubes;
        bool filling;
        bool outlined;
    } variants[] = {{120, false, false}, {120, true, true}, {600, true, true}, {600, false, false}};
    for (const auto& [cubes, filling, outlined] : variants) {
        Enter(cubes, filling);
        EXPECT_EQ(shooter().FastVersion, cubes >= 500);
        EXPECT_EQ(Camera::main()->outlines, outlined) << cubes << " cubes, filling " << filling;
    }
}

TEST_F(CubeShooterPlay, AFilledStoreyPaysEachBlockOneToThreeStarsAndTenForTheStorey) {
    Prefs::SetInt("Bank", 0);
    // This first entry, with no cubes, serves to count the blocks of the first storey. The scene
    // is then loaded again with the number of cubes worked out from that.
    Enter(0, true);
    const int blocks = std::ssize(storey().destinations());
    // Exactly the cubes the first storey takes: every one finds a block that still needs it.
    Prefs::SetInt("CubesCollected", blocks * shooter().CubeNeededPerElement);
    LoadScene("CubeShooter");
    ShootAll();
    EXPECT_TRUE(StepUntil(EndingShown));
    EXPECT_EQ(CubeShooterSave::PatternsCompleted(), 1);
    EXPECT_EQ(CubeShooterSave::PreviousPatternID(), 0);
    EXPECT_EQ(CubeShooterSave::CurrentPatternID(), 1);
    // Every block is full and pays 1 to 3 stars, and the storey adds 10: with 20 blocks the bank
    // would end between 30 and 70.
    EXPECT_THAT(BankWhenSettled(), AllOf(Ge(blocks + 10), Le(3 * blocks + 10)));
    EXPECT_EQ(ending().Text->text, "50m!");
    EXPECT_EQ(Filled(), 0) << "the new storey is empty";
}

TEST_F(CubeShooterPlay, ARestartInTheMiddleOfAStoreyKeepsEveryBlocksFill) {
    // The store must be a file before the scene is entered, or the progress would have nowhere to
    // survive the relaunch.
    storeFile = temp.path() / "prefs.sqlite";
    Prefs::Open(storeFile);
    Enter(45, true);
    ShootAll();
    StepSeconds(3);
    const std::vector<int> progress = Progress();
    // Each cube adds one to the fill of some block, so 45 cubes give a sum of 45 as long as the
    // storey is not completed.
    EXPECT_EQ(Filled(), 45);
    EXPECT_EQ(CubeShooterSave::PatternsCompleted(), 0);

    // As a killed game would: nothing more reaches the store.
    Relaunch();
    // Enter sets the number of cubes but leaves the blocks' stored progress alone, so the fills
    // compared next come from the file.
    Enter(0, true);
    EXPECT_EQ(Progress(), progress);
    EXPECT_EQ(CubeShooterSave::CurrentPatternID(), 0);
    EXPECT_EQ(CubeShooterSave::NextPatternID(), 1);
    // Entering with no cube: nothing is shot and the panel stays away.
    Press(Screen::size() / 2.0f);
    StepSeconds(5);
    Release();
    EXPECT_EQ(Progress(), progress);
    EXPECT_FALSE(EndingShown());
}

TEST_F(CubeShooterPlay, EveryCubeShotIsInTheTowerAndEveryCubeComesBack) {
    for (const bool filling : {false, true}) {
        SCOPED_TRACE(filling ? "filling" : "plain");
        // Without this the second pass would start on the storeys and fills of the first, and the
        // sum below would pass 400.
        Prefs::DeleteAll();
        Enter(400, filling);
        const Completed completed = ShootUntil([] { return false; });
        StepSeconds(4);
        // Turns finished blocks back into cubes for the sum below. If a block took 4 cubes, 90
        // finished blocks and 40 cubes in the current storey would make 90 * 4 + 40 = 400.
        const int needed = shooter().CubeNeededPerElement;
        ASSERT_GE(completed.storeys, 1);
        // Not one is spent on a storey whose last blocks are still waiting for their cubes.
        EXPECT_EQ(completed.blocks * needed + Filled(), 400);
        EXPECT_EQ(Cubes(), 0);
        EXPECT_EQ(shooter().IdleCubes(), static_cast<std::size_t>(shooter().PooledCube));
        EXPECT_EQ(BankShown(), std::to_string(root().m_Bank)) << "every star has landed";
    }
}

TEST_F(CubeShooterPlay, AKillWhileCubesAndStarsAreInTheAirKeepsEveryShotWhole) {
    storeFile = temp.path() / "prefs.sqlite";
    for (const bool filling : {false, true}) {
        SCOPED_TRACE(filling ? "filling" : "plain");
        // Opened in every pass, because the previous one closed it. The file still holds that
        // pass's values, hence the wipe that follows.
        Prefs::Open(storeFile);
        Prefs::DeleteAll();
        Prefs::SetInt("Bank", 0);
        constexpr int kCubes = 300;
        Enter(kCubes, filling);
        const int needed = shooter().CubeNeededPerElement;
        // Stops at a moment when the bank is ahead of the number on show, so stars are flying, and
        // at least six cubes are out of the pool: of 50 pooled, at most 44 may be idle.
        const Completed completed = ShootUntil([] {
            return root().m_Bank > 0 && shooter().ShownBank() < root().m_Bank &&
                   shooter().IdleCubes() + 5 < static_cast<std::size_t>(shooter().PooledCube);
        });
        // With cubes left, the loop ended because the condition held and not because it ran dry.
        ASSERT_GT(Cubes(), 0) << "cubes and stars in the air before the last one left";
        EXPECT_EQ(BankShown(), std::to_string(shooter().ShownBank())) << "a star counts as it lands";
        const int bank = root().m_Bank;
        // Taken before the relaunch, as the figure that the reloaded tower must match. Blocks of
        // finished storeys are added since FullBlocks no longer sees them.
        const int fullBlocks = completed.blocks + FullBlocks();

        Relaunch();
        // Read before Enter, which overwrites the stored count; handing the same number back keeps
        // it unchanged.
        const int cubes = Prefs::GetInt("CubesCollected");
        EXPECT_EQ(Prefs::GetInt("Bank"), bank);
        EXPECT_EQ(Prefs::GetInt("CSPatternCompleted"), completed.storeys);
        Enter(cubes, filling);
        // A cube still in the air at the kill has already left the stored count and is part of its
        // block's stored progress, so the three terms make 300 again.
        EXPECT_EQ(cubes + completed.blocks * needed + Filled(), kCubes) << "no cube lost, none counted twice";
        EXPECT_EQ(FullBlocks() + completed.blocks, fullBlocks);
        // The filling variant pays 10 a storey and 1 to 3 a full block, so 2 storeys and 30 full
        // blocks allow 50 to 110. The plain one pays 10 to 19 for every fourth storey, so 9
        // storeys allow 20 to 38.
        const int storeyStars = filling ? 10 * completed.storeys : 0;
        const int plainPays = filling ? 0 : completed.storeys / 4;
        EXPECT_THAT(bank, AllOf(Ge(storeyStars + (filling ? fullBlocks : 10 * plainPays)),
                                Le(storeyStars + (filling ? 3 * fullBlocks : 19 * plainPays))));
        EXPECT_EQ(BankWhenSettled(), bank) << "the stars that were in the air are not paid again";
        Prefs::Close();
    }
}

TEST_F(CubeShooterPlay, AFullStoreyLeftUncompletedIsCompletedOnEntry) {
    // Loads the storey so that its blocks can be listed. Their progress is then written straight
    // to the store, which leaves a storey that is full but was never completed by a shot.
    Enter(0, false);
    for (const CubeShooterDestination* block : storey().destinations())
        CubeShooterSave::SetProgress(true, block->line(), block->index(), 1);
    // Completion has to happen on entry, before any cube is shot, and the next storey starts
    // empty.
    Enter(5, false);
    EXPECT_EQ(CubeShooterSave::PatternsCompleted(), 1);
    EXPECT_EQ(CubeShooterSave::CurrentPatternID(), 1);
    EXPECT_EQ(Filled(), 0);
    ShootAll();
    StepSeconds(3);
    EXPECT_EQ(Filled(), std::min<int>(5, std::ssize(storey().destinations())));
}

TEST_F(CubeShooterPlay, CubesStoredBelowNoneOpenTheTowerWithNone) {
    // The lowest int there is, so taking even one cube from it would overflow if it were used as
    // stored.
    Enter(INT_MIN, true);
    TakeError("Stored CubesCollected is -2147483648; playing on from 0");
    EXPECT_EQ(scene(), "CubeShooter");
    EXPECT_EQ(Cubes(), 0);
    ShootFor(3);
    EXPECT_EQ(Filled(), 0);
}

TEST_F(CubeShooterPlay, PatternIdsStoredBeyondTheListAreBroughtBackIntoIt) {
    Prefs::SetInt("CSPatternCompleted", 3);
    Prefs::SetInt("CSPreviousPattern", -4);
    Prefs::SetInt("CSCurrentPattern", 999);
    // The one id here that is valid, and it must come through unchanged while -4 and 999 are
    // replaced.
    Prefs::SetInt("CSNextPattern", 1);
    Prefs::SetInt("CSCurrentL0B0Color", 500);
    Enter(10, true);
    TakeError("CSPreviousPattern is -4");
    TakeError("CSCurrentPattern is 999");
    TakeError("CSCurrentL0B0Color is 500");
    EXPECT_EQ(CubeShooterSave::PreviousPatternID(), 0);
    // Which pattern replaces 999 is left open; it must merely lie past the first one, which the
    // previous id has fallen back to.
    EXPECT_GT(CubeShooterSave::CurrentPatternID(), 0);
    EXPECT_EQ(CubeShooterSave::NextPatternID(), 1);
    ShootAll();
    StepSeconds(3);
    EXPECT_EQ(Filled(), 10);
}

TEST_F(CubeShooterPlay, LeavingShowsAnInterstitialOnlyFromALevelPastTheUnlock) {
    // The two sides of the limit: 12 finished levels bring no interstitial, 13 bring one.
    for (const auto& [finished, withAd] : {std::pair{12, false}, {13, true}}) {
        adRequests.clear();
        // Set before Enter, which fills in 20 only when the key is missing.
        Prefs::SetInt("LastLevelFinished", finished);
        Enter(5, false);
        shooter().LeaveScene();
        Step(2);
        EXPECT_EQ(scene(), "MapMenu") << finished;
        EXPECT_EQ(std::ranges::count(adRequests, "CubeShooterDone"), withAd ? 1 : 0) << finished;
    }
}

TEST_F(CubeShooterPlay, AWatchedRefillBringsAHundredCubesAndTheButtonWaitsForSeventyFiveAgain) {
    // One cube above the limit, so the button is hidden at 76 and appears at 75. The refill then
    // makes 75 + 100 = 175 and hides it again.
    Enter(76, false);
    auto& refill = *FindObjectOfType<CubeShooterRVButton>();
    EXPECT_FALSE(refill.Root->activeInHierarchy());
    root().SetCubesCollected(75);
    // The button follows the count on the next frame, not at the moment the count is set.
    Step();
    EXPECT_TRUE(refill.Root->activeInHierarchy());
    refill.OnRVDone(false);
    EXPECT_EQ(Cubes(), 75) << "a video left before its end brings nothing";
    refill.OnRVDone(true);
    EXPECT_EQ(Cubes(), 175);
    EXPECT_EQ(Prefs::GetInt("CubesCollected"), 175);
    Step();
    EXPECT_FALSE(refill.Root->activeInHierarchy());
}

TEST_F(CubeShooterPlay, ASkinPutOnFromTheTowerDressesTheEmptyBlocksAndIsUnlockedForTheShop) {
    config.ShopRemoteConfig.RVToUnlock = true;
    Enter(3, true);
    ShootAll();
    StepSeconds(3);
    // The popup is inactive until shown, so the search has to include inactive objects.
    auto& popup = *FindObjectsOfType<CubeShooterNewSkinPopup>(true).at(0);
    popup.Show(2);
    popup.OnEquipClicked();
    EXPECT_FALSE(popup.gameObject()->activeSelf());
    EXPECT_EQ(root().currentSkin, 2);
    EXPECT_TRUE(root().IsSkinUnlocked(2));
    EXPECT_TRUE(R::CanSelectSkinWithoutRV);
    // Takes the name from an instance made for the purpose, since the blocks carry instances too,
    // and destroys it once the name is copied.
    const auto nameOf = [&](int skin) {
        GameObject* probe = Instantiate(settings->skins[skin].AsPrefab(), nullptr);
        const std::string name = probe->name;
        Destroy(probe);
        return name;
    };
    // Were the two names equal, the loop below could not tell a changed block from an unchanged
    // one.
    ASSERT_NE(nameOf(2), nameOf(0));
    int started = 0;
    for (const CubeShooterDestination* block : storey().destinations()) {
        // A block that a cube has reached keeps the skin it was started in.
        const bool reached = block->GetProgress() > 0;
        started += reached;
        EXPECT_EQ(block->Skin->gameObject()->name, nameOf(reached ? 0 : 2)) << block->gameObject()->name;
    }
    // Makes sure that the loop met a block that kept its old skin, and did not merely check empty
    // ones.
    EXPECT_GE(started, 1);
}

}  // namespace
}  // namespace test
