/*
 * Checks what the booster slots hold and store in both modes: one kind per slot in classic mode, a
 * stock per slot in permanent mode. The tests seed Prefs, let Play or Init load the slots, change
 * them through boosters() and compare the slots with the stored values. The restart tests first
 * move the store into a file, so that Relaunch has something to read back.
 */
#include "game/modes/SagaMapEventManager.h"
#include "tests/game/boosters/BoosterTest.h"

namespace test {
namespace {

class Slots : public BoosterTest {
protected:
    /// From here on the store is a file, which holds what the test set so far.
    void KeepTheStoreInAFile() {
        const std::filesystem::path file = temp.path() / "prefs.sqlite";
        // Read before Open replaces the store, then written into the new one. Other stored values
        // are not copied, so a test sets them after this call.
        const int finished = Prefs::GetInt("LastLevelFinished");
        Prefs::Open(file);
        storeFile = file;
        Prefs::SetInt("TutoBoosterShown", 1);
        Prefs::SetInt("LastLevelFinished", finished);
    }
    void RelaunchIntoMain() {
        Relaunch();
        Play(kOneMoveBoard);
    }
};

// AddNewPower returns the slot it filled, here 0. After the restart slot 0 must be a bomb again
// and slot 1 still empty, so the kind came back from the store into its own slot.
TEST_F(Slots, AClassicSlotKeepsItsBoosterFromLevelToLevelAndAcrossARestartOfTheProgram) {
    KeepTheStoreInAFile();
    Play(kOneMoveBoard);
    EXPECT_EQ(boosters().AddNewPower(0), 0);
    EXPECT_EQ(kind(0), PowerupType::Bomb) << "the first booster from the unlock level on";
    // As a killed game would lose it: nothing more reaches the store.
    RelaunchIntoMain();
    EXPECT_EQ(kind(0), PowerupType::Bomb);
    EXPECT_EQ(kind(1), PowerupType::Empty);
}

TEST_F(Slots, AKindStoredForASlotCountsOnlyOnceTheSlotIsUnlocked) {
    // With 32 levels finished only one slot is open, so the texts stored for slots 1 and 2 are
    // ignored. With 58 all three are open and the same texts are read.
    Prefs::SetInt("LastLevelFinished", 32);
    Prefs::SetString("Powerup1", "Color");
    Prefs::SetString("Powerup2", "Rocket");
    Play(kOneMoveBoard);
    EXPECT_EQ(boosters().maxPowerupCount, 1);
    EXPECT_EQ(kind(1), PowerupType::Empty);

    Prefs::SetInt("LastLevelFinished", 58);
    // Init is called here without a new Play, so the level held by root is raised together with
    // the stored one.
    root().lastLevelFinished = 58;
    boosters().Init();
    EXPECT_EQ(boosters().maxPowerupCount, 3);
    EXPECT_EQ(kind(1), PowerupType::Color);
    EXPECT_EQ(boosters().listPowerups[1].paramString, Powerup::kUnsetColor)
        << "a colour change kept from an earlier level waits for the board's colours";
    EXPECT_EQ(kind(2), PowerupType::Empty) << "an unknown text leaves the slot as it was";
}

TEST_F(Slots, PermanentStockIsKeptAcrossARestartAndNeverGoesBelowNone) {
    UsePermanentMode();
    KeepTheStoreInAFile();
    Prefs::SetInt("PowerupMovesAmount", -3);
    Play(kOneMoveBoard);
    EXPECT_THAT(boosters().listPowerupsAmount, ElementsAre(0, 0, 0)) << "a stock stored below none is none";
    EXPECT_THAT((std::vector{kind(0), kind(1), kind(2)}),
                ElementsAre(PowerupType::Bomb, PowerupType::Color, PowerupType::MovesUp));

    boosters().AddPowerup(0, 2, 0);
    // Slot 2 is at 0, and taking one away must leave 0 and not store -1.
    boosters().AddPowerup(2, -1, 0);
    EXPECT_EQ(Prefs::GetInt("PowerupBombAmount"), 2);
    EXPECT_EQ(Prefs::GetInt("PowerupMovesAmount"), 0);
    // Slots run from 0 to 2, so 3 is the first number out of range; it is logged and changes no
    // stock.
    boosters().AddPowerup(3, 1, 0);
    EXPECT_TRUE(log.Contains("No stock of boosters in slot 3"));

    RelaunchIntoMain();
    EXPECT_THAT(boosters().listPowerupsAmount, ElementsAre(2, 0, 0));
}

TEST_F(Slots, AClassicKindInAPermanentSlotKeepsTheStocksApart) {
    UsePermanentMode();
    Prefs::SetInt("PowerupBombAmount", 2);
    Prefs::SetInt("PowerupColorAmount", 5);
    // Slot 1 draws on the colour stock in this mode, but the stored kind makes it hold a bomb.
    // Using it must lower the colours from 5 to 4 and leave the 2 bombs.
    Prefs::SetString("Powerup1", "Bomb");
    Play(kOneMoveBoard);
    EXPECT_EQ(kind(1), PowerupType::Bomb);
    // Selects the slot directly, in place of a tap on its button.
    boosters().currentPowerupID = 1;
    boosters().UseCurrentPowerup();
    EXPECT_EQ(Prefs::GetInt("PowerupColorAmount"), 4) << "the slot's own stock is spent";
    EXPECT_EQ(Prefs::GetInt("PowerupBombAmount"), 2) << "and the bombs' is left alone";
}

TEST_F(Slots, WithoutThePanelBoostersAreStoredAndNoButtonIsReached) {
    struct Case {
        const char* why;
        int finished;
        bool boosters;
        bool harderEvent;
    };
    const Case cases[] = {{"an early level", 2, true, false},
                          {"boosters off", 40, false, false},
                          {"a harder level", 40, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Three reasons for a missing panel in two modes make six boards, each started with an
        // empty first slot and no bombs.
        for (const bool permanent : {false, true}) {
            config.BoostersConfig.IsEnabled = c.boosters;
            config.PermanentBoosters.IsEnabled = permanent;
            Prefs::SetInt("LastLevelFinished", c.finished);
            // Reset in each round, because the total below counts from zero: one from the grant
            // and three from the offer make 4.
            Prefs::SetInt("PowerupBombAmount", 0);
            Prefs::SetString("Powerup0", "");
            auto harder = std::make_shared<SMEvent_Harder>();
            harder->IsHarderLevelActive = c.harderEvent;
            SagaMapEventManager::CurrentSagaMapEvent = harder;
            Play(kOneMoveBoard);
            ASSERT_TRUE(panel().listButtons.empty());
            EXPECT_FALSE(IsShown(ui().powerupPanel));

            const int slot = boosters().AddNewPower(0.6f);
            if (permanent) {
                // The popup is taken through its steps in order: the booster is decided, the popup
                // shown, then the booster collected.
                ui().helpLevelPowerupPopup->DecideBooster();
                ui().helpLevelPowerupPopup->Show("", true);
                ui().helpLevelPowerupPopup->GetBooster();
                EXPECT_EQ(Prefs::GetInt("PowerupBombAmount"), 4) << "the grant and the three of the offer";
            } else {
                // In classic mode there is no stock, so the grant shows as a kind stored under the
                // key of the slot that AddNewPower returned.
                EXPECT_NE(Prefs::GetString(PowerupManager::SlotKey(slot)), "");
            }
            // Lets time pass after the grant, so that anything that follows it also runs without
            // buttons.
            StepSeconds(1);
        }
    }
}

}  // namespace
}  // namespace test
