/*
 * Follows boosters from their grant to the slot that stores them, in both modes. A classic grant
 * puts one booster into the first empty unlocked slot, while a permanent grant adds to the stock
 * of a slot that stands for one kind. Grants come from direct calls, from a slot's video, or from
 * trading a held booster for a video. A direct grant is stored at once and the button catches up
 * through an animation, so the tests look both before and after stepping time.
 */
#include "engine/core/Random.h"
#include "game/root/PlayerTypeTracker.h"
#include "game/root/U.h"
#include "tests/game/boosters/BoosterTest.h"

namespace test {
namespace {

using sdk::ScriptedAdPolicy;
using Earning = BoosterTest;

const BoardArt kThreeColours{{"A.B.C", ".....", "a.b.c"}};

/// A seed from which the next classic grant drawn is a colour change.
int SeedForAColourGrant() {
    // Tries seeds from 0 upward, drawing once from each. That draw has already advanced the
    // generator, so the caller must pass the returned seed to Random::InitState again, right
    // before the grant. The loop ends only when a colour change is drawn.
    for (int seed = 0;; ++seed) {
        Random::InitState(seed);
        if (DrawClassicGrant(false) == PowerupType::Color) return seed;
    }
}

TEST_F(Earning, TheFirstClassicBoosterIsABombWithAHandAndTheNextOnesAreDrawnForTheFreeSlots) {
    Play(kThreeColours);
    ASSERT_EQ(boosters().maxPowerupCount, 2);
    // AddNewPower returns the index of the slot it filled. The kind is stored and saved at once,
    // while the button is still rolling.
    EXPECT_EQ(boosters().AddNewPower(0), 0);
    EXPECT_EQ(kind(0), PowerupType::Bomb);
    EXPECT_EQ(Prefs::GetString("Powerup0"), "Bomb");
    EXPECT_EQ(Prefs::GetInt("BombHandShowed"), 1);
    EXPECT_TRUE(button(0).onAnim);
    TapSlot(0);
    EXPECT_FALSE(boosters().onTargeting) << "a press during the roll does nothing";

    // Long enough for the roll to end, after which the icon and the hand are shown.
    StepSeconds(4);
    EXPECT_FALSE(button(0).onAnim);
    EXPECT_EQ(button(0).icon->sprite, *button(0).IconOf("Bomb"));
    EXPECT_TRUE(IsShown(button(0).handImage));
    EXPECT_TRUE(button(1).hasVideo) << "the video moves on to the next empty slot";
    TapSlot(0);
    EXPECT_FALSE(IsShown(button(0).handImage));
    EXPECT_TRUE(boosters().onTargeting);
    // Cancelling leaves the bomb in slot 0, so the next grant has to go to slot 1.
    boosters().CancelCurrentPowerup();

    Random::InitState(SeedForAColourGrant());
    EXPECT_EQ(boosters().AddNewPower(0), 1);
    EXPECT_EQ(kind(1), PowerupType::Color);
    EXPECT_FALSE(button(1).handImage->gameObject()->activeSelf());
    const Powerup& paint = boosters().listPowerups[1];
    // The number and the hex code of a colour change must name the same colour.
    EXPECT_EQ(paint.paramString, U::ColorToHex(manager().GetZoneColor(paint.paramNumber)));

    // Every unlocked slot full: the panel shakes and nothing is granted.
    EXPECT_EQ(boosters().AddNewPower(0), 0);
    EXPECT_EQ(kind(0), PowerupType::Bomb);
    EXPECT_EQ(kind(2), PowerupType::Empty) << "a locked slot is not filled";
    StepSeconds(4);
}

TEST_F(Earning, AGrantGoesToTheFirstEmptySlot) {
    Prefs::SetString("Powerup1", "MovesUp");
    // With the hand already shown, the first grant is drawn instead of being a set bomb, so the
    // test asks only that the slot is no longer empty.
    Prefs::SetInt("BombHandShowed", 1);
    Play(kThreeColours);
    EXPECT_EQ(boosters().AddNewPower(0), 0);
    EXPECT_NE(kind(0), PowerupType::Empty);
    EXPECT_EQ(kind(1), PowerupType::MovesUp);
}

TEST_F(Earning, AColourDrawnFromABoardWithNoCubeLeftGivesABomb) {
    Prefs::SetInt("BombHandShowed", 1);
    Play(kThreeColours);
    // The cubes stay in the list and are only marked dead, so the choice of a colour must go by
    // that mark and not by the length of the list.
    for (Cube* cube : board().listCubes) cube->dead = true;
    Random::InitState(SeedForAColourGrant());
    boosters().AnimNewPower(0);
    EXPECT_EQ(kind(0), PowerupType::Bomb);
    // The fallback is what gets saved, not the colour change that was drawn.
    EXPECT_EQ(Prefs::GetString("Powerup0"), "Bomb");
}

TEST_F(Earning, APermanentGrantAddsToTheStockOfTheDrawnSlotAndIsShownAsItsIconLands) {
    UsePermanentMode();
    // This must come after UsePermanentMode, which sets unlock levels of its own.
    UseUnlocks(9, 25);
    Play(kThreeColours);
    for (int grant = 0; grant < 5; ++grant)
        EXPECT_EQ(boosters().AddNewPower(0.6f), 0) << "40 levels: bombs only";
    EXPECT_EQ(Prefs::GetInt("PowerupBombAmount"), 5);
    // The grants were given 0.6, which lies between the two looks at the button, at 0.3 and 1.3
    // seconds. The saved stock is 5 already, while the text still says 0.
    StepSeconds(0.3f);
    EXPECT_EQ(button(0).amountText->text, "0");
    StepSeconds(1);
    EXPECT_EQ(button(0).amountText->text, "5");
    EXPECT_FALSE(button(0).hasVideo);
}

TEST_F(Earning, AColourChangeIsAimedAtAColourOfEachNewBoard) {
    struct Case {
        BoardArt board;
        std::string kept;
        int expected;  // the colour it ends on, or -1 for any colour of the board
    };
    Play(kThreeColours);
    const std::string blue = U::ColorToHex(manager().GetZoneColor(1));
    // The boards here use colours 0 to 2 at most, so colour 3 is on none of them.
    const std::string absent = U::ColorToHex(manager().GetZoneColor(3));
    // In the first case blue is on the board and is kept. In the next two any colour of the board
    // will do. The last board has only C cubes, so blue must give way to colour 2.
    const Case cases[] = {
        {kThreeColours, blue, 1},
        {kThreeColours, absent, -1},
        {kThreeColours, Powerup::kUnsetColor, -1},
        {BoardArt{{"C...C", "c.c.c"}}, blue, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        Prefs::SetString("Powerup0", "Color");
        Play(c.board);
        Powerup& paint = boosters().listPowerups[0];
        // The colour is put in after Play, because starting the level already gives the booster a
        // colour of that board. The check is then run again by hand.
        paint.paramString = c.kept;
        boosters().CheckPowerupCompatibility();
        if (c.expected >= 0) {
            EXPECT_EQ(paint.paramNumber, c.expected);
        }
        EXPECT_THAT(board().typesInLevel, Contains(paint.paramNumber));
        EXPECT_EQ(paint.paramString, U::ColorToHex(manager().GetZoneColor(paint.paramNumber)));
        // A colour that was kept needs no new picture; one that changed shows its own.
        if (paint.paramString != c.kept) {
            EXPECT_EQ(button(0).icon->sprite, *button(0).IconOf("Color" + paint.paramString));
        }
    }
}

TEST_F(Earning, ASlotVideoGrantsABoosterOnlyWhenWatchedToTheEnd) {
    Prefs::SetInt("BombHandShowed", 1);
    Play(kThreeColours);
    ASSERT_TRUE(button(0).hasVideo);
    ads.outcome = ScriptedAdPolicy::Outcome::Decline;
    TapSlot(0);
    StepSeconds(0.5f);
    EXPECT_EQ(kind(0), PowerupType::Empty);
    EXPECT_EQ(adRequests.back(), "RV_NewPower");

    ads.outcome = ScriptedAdPolicy::Outcome::Watch;
    TapSlot(0);
    StepSeconds(4);
    EXPECT_NE(kind(0), PowerupType::Empty);
    EXPECT_FALSE(button(0).hasVideo);
    EXPECT_TRUE(button(1).hasVideo);

    UsePermanentMode();
    Play(kThreeColours);
    ASSERT_TRUE(button(1).hasVideo);
    TapSlot(1);
    StepSeconds(1);
    // The video adds to the stock of the slot that was tapped, even though slot 0 comes first.
    EXPECT_EQ(boosters().listPowerupsAmount[1], 1);
    EXPECT_FALSE(button(1).hasVideo);
}

TEST_F(Earning, TheRandomizerTradesABoosterOnlyForAVideoWatchedToTheEnd) {
    using enum ScriptedAdPolicy::Outcome;
    config.AdaptedGame.IsEnabled = true;
    Prefs::SetInt("BombHandShowed", 1);
    // The delay leaves time to see that the bomb is still held while the video plays.
    ads.delayFrames = 10;
    const std::tuple<ScriptedAdPolicy::Outcome, std::vector<std::string>> cases[] = {
        {NotReady, {}}, {Decline, {"RV_RandomizePower"}}, {Watch, {"RV_RandomizePower"}}};
    for (const auto& [video, placements] : cases) {
        const bool trades = video == Watch;
        SCOPED_TRACE(trades ? "watched" : placements.empty() ? "no video" : "closed early");
        Prefs::SetString("Powerup0", "Bomb");
        ads.outcome = video;
        Play(kThreeColours);
        // Cleared after Play, so that only requests made by the randomizer are compared.
        adRequests.clear();
        ASSERT_LE(PlayerTypeTracker::MonetizationProfile(), 0.6f);
        ASSERT_TRUE(IsShown(button(0).m_RvRandomizeBooster));
        EXPECT_FALSE(IsShown(button(1).m_RvRandomizeBooster)) << "an empty slot has nothing to trade";

        ASSERT_TRUE(Tap("Randomizer"));
        EXPECT_EQ(kind(0), PowerupType::Bomb) << "kept while the video plays";
        bool rolled = false;
        // The roll begins and ends within these four seconds, so it is looked for at every tenth;
        // a single look at the end would miss it.
        for (int tenth = 0; tenth < 40; ++tenth) {
            StepSeconds(0.1f);
            rolled = rolled || button(0).onAnim;
        }
        EXPECT_EQ(adRequests, placements);
        EXPECT_EQ(rolled, trades) << "the slot rolls the booster it is traded for";
        EXPECT_NE(kind(0), PowerupType::Empty);
        // What is saved must match the slot whether or not the trade took place.
        EXPECT_EQ(Prefs::GetString("Powerup0"), PowerupTypeName(kind(0)));
        if (!trades) {
            EXPECT_EQ(kind(0), PowerupType::Bomb);
            EXPECT_TRUE(IsShown(button(0).m_RvRandomizeBooster)) << "and it can be traded later";
        }
    }
}

TEST_F(Earning, APermanentSlotOutOfStockHasNoRandomizerToSpendBelowNone) {
    config.AdaptedGame.IsEnabled = true;
    UsePermanentMode();
    Prefs::SetInt("PowerupBombAmount", 1);
    Play(kThreeColours);
    EXPECT_TRUE(IsShown(button(0).m_RvRandomizeBooster));
    EXPECT_FALSE(IsShown(button(1).m_RvRandomizeBooster));
    // The handler is called directly so that the same call can be made below, when the button is
    // hidden. Here 1 - 1 + 1 leaves a stock of 1.
    button(0).OnClickRandomizePowerUp();
    StepSeconds(1);
    EXPECT_EQ(Prefs::GetInt("PowerupBombAmount"), 1) << "one spent, one granted to the bomb's own slot";

    // Takes the last bomb, bringing the stock from 1 to 0.
    boosters().AddPowerup(0, -1, 0);
    StepSeconds(1);
    EXPECT_FALSE(IsShown(button(0).m_RvRandomizeBooster));
    adRequests.clear();
    // With no stock the handler must stop before it asks for a video or spends, or the stock would
    // fall to -1.
    button(0).OnClickRandomizePowerUp();
    StepSeconds(1);
    EXPECT_EQ(Prefs::GetInt("PowerupBombAmount"), 0);
    EXPECT_TRUE(adRequests.empty());
}

}  // namespace
}  // namespace test
