/*
 * Checks the popups that offer three boosters for a video, at the start of a level, close to its
 * end and on the map. In a level the popup holds the board from the time it opens until it is
 * closed by a reward or a refusal. Most tests go through the real buttons, then compare the stock,
 * the saved amount and the state of the controls.
 */
#include "engine/ui/Widgets.h"
#include "game/boosters/RWBoostersPopup.h"
#include "tests/game/boosters/BoosterTest.h"

namespace test {
namespace {

class Offer : public BoosterTest {
protected:
    Offer() {
        UsePermanentMode();
        // Replaces the unlock levels that UsePermanentMode has just set, so the order of the two
        // calls matters.
        UseUnlocks(9, 25);
    }
    static RWBoostersPopup& offer() { return *ui().startLevelPowerupPopup; }
};

TEST_F(Offer, OffersMoreKindsTheFurtherThePlayerIs) {
    struct Case {
        int finished;
        std::set<int> kinds;
    };
    for (const Case& c : {Case{40, {0}}, {60, {0, 1}}, {90, {0, 1, 2}}}) {
        SCOPED_TRACE(c.finished);
        Prefs::SetInt("LastLevelFinished", c.finished);
        Play(kOneMoveBoard);
        std::set<int> offered;
        // The kind is picked at random, so many picks are made to let every unlocked kind turn up.
        // The sets must match exactly, so a kind offered too early fails as well.
        for (int pick = 0; pick < 60; ++pick) {
            offer().DecideBooster();
            offered.insert(offer().addedBooster);
            const GameObject* icons[] = {offer().bombIcon, offer().colorIcon, offer().movesUpIcon};
            // The picked number is also the place of its icon: 0 bomb, 1 colour, 2 extra moves.
            // The other two must be hidden.
            for (int kind = 0; kind < 3; ++kind)
                EXPECT_EQ(icons[kind]->activeSelf(), kind == offer().addedBooster);
        }
        EXPECT_EQ(offered, c.kinds);
        EXPECT_EQ(offer().amountText->text, "x3");
    }
}

TEST_F(Offer, AtTheStartOfALevelAWatchedVideoGivesThreeWhileTheBoardWaits) {
    Prefs::SetInt("LevelsBeforePackPopup", 5);
    Play(kOneMoveBoard);
    ASSERT_TRUE(IsShown(ui().startLevelPowerupPopup));
    EXPECT_FALSE(controls().isOn);
    StepSeconds(1);
    ASSERT_TRUE(Tap("StartLevelPowerUpVideo"));
    StepSeconds(1);
    EXPECT_EQ(adRequests.back(), "RV_StartLevelPowerUp");
    EXPECT_EQ(boosters().listPowerupsAmount[0], 3) << "bombs, 40 levels in";
    EXPECT_EQ(Prefs::GetInt("PowerupBombAmount"), 3);
    EXPECT_FALSE(IsShown(ui().startLevelPowerupPopup));
    EXPECT_TRUE(controls().isOn);
    EXPECT_EQ(button(0).amountText->text, "3");
    // A second call after the popup has closed must not raise the stock to 6.
    offer().GetBooster();
    EXPECT_EQ(Prefs::GetInt("PowerupBombAmount"), 3) << "one reward a showing";
}

TEST_F(Offer, DeclinedItGivesNothingAndTheBoardIsThePlayersAgain) {
    Prefs::SetInt("LevelsBeforePackPopup", 5);
    Play(kOneMoveBoard);
    StepSeconds(1);
    ASSERT_TRUE(Tap("StartLevelPowerUpNo"));
    StepSeconds(1);
    EXPECT_FALSE(IsShown(ui().startLevelPowerupPopup));
    EXPECT_TRUE(controls().isOn);
    EXPECT_EQ(Prefs::GetInt("PowerupBombAmount"), 0);
    Swipe("R");
    EXPECT_TRUE(root().won) << "the first swipe still starts and plays the level";
}

TEST_F(Offer, ThreeMovesFromTheEndWithNothingInStockALittleHelpIsOffered) {
    // Up takes the cube to the top row, and from there Right brings it to the upper goal, so the
    // level can still be won after the offer.
    Play(BoardArt{{"#..A", "#a.A"}, 2});
    Swipe("U");
    ASSERT_EQ(manager().MovesLeft(), 3);
    ASSERT_TRUE(IsShown(ui().powerUpALittleHelpButton));
    StepSeconds(0.5f);
    ASSERT_TRUE(Tap("LittleHelpOfferButton"));
    EXPECT_TRUE(IsShown(ui().helpLevelPowerupPopup));
    EXPECT_FALSE(controls().isOn);
    StepSeconds(1);
    ASSERT_TRUE(Tap("ALittleHelpPowerUpVideo"));
    StepSeconds(1);
    EXPECT_EQ(boosters().listPowerupsAmount[0], 3);
    EXPECT_FALSE(IsShown(ui().helpLevelPowerupPopup));
    EXPECT_TRUE(controls().isOn);
    Swipe("R");
    EXPECT_TRUE(root().won);
}

TEST_F(Offer, OnTheMapItLeavesInputAloneAndStoresWhatItGives) {
    RemoteConfigLoader::Use(config);
    LoadScene("MapMenu");
    ASSERT_EQ(root().mode, Mode::MAP);
    // The popup is built by hand with only a backdrop and a card, so its calls must work without
    // the icons and texts it has in a level.
    auto* popup = GameObject::Create("Offer")->AddComponent<RWBoostersPopup>();
    popup->background = AddImage(RectTransform::Create("Backdrop", popup->transform()), {});
    popup->popup = RectTransform::Create("Card", popup->transform());
    popup->Init();
    popup->Show("", true);
    popup->GetBooster();
    popup->Hide(false);
    EXPECT_EQ(Prefs::GetInt("PowerupBombAmount"), 3);
}

}  // namespace
}  // namespace test
