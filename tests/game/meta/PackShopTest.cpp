/*
 * Checks which packs the shop offers, how they are paid for, with coins or with a video, and what
 * they add to the stored stock. A test plants a Stock in the preferences, loads the map or a
 * level, drives a pack and compares the stock again, together with the popups and the coins in
 * flight. The scripted ad outcome decides whether a video pays out.
 */
#include "game/boosters/PowerupManager.h"
#include "game/meta/HideInPack.h"
#include "game/meta/IAPShop.h"
#include "game/meta/PackPurchaseButton.h"
#include "game/root/FullscreenPopup.h"
#include "game/root/Localization.h"
#include "game/screens/LevelPackButtonsMenu.h"
#include "tests/game/screens/MapSceneTest.h"

namespace test {
namespace {

using Outcome = sdk::ScriptedAdPolicy::Outcome;

/// The shop's packs as stored: coins, then the bomb, colour and extra-move stock.
struct Stock {
    // The tests fill these by position: {0, 5, 0, 0} is no coins and five bombs.
    int coins, bombs, colors, moves;
    bool operator==(const Stock&) const = default;
    // Used by the test library when a comparison fails, as in "0 coins 5/0/0".
    friend std::ostream& operator<<(std::ostream& out, const Stock& s) {
        return out << s.coins << " coins " << s.bombs << "/" << s.colors << "/" << s.moves;
    }
};

// Reads the preferences and not the root, so it shows what has been saved. Tests check the root's
// own numbers separately.
Stock Stored() {
    return {Prefs::GetInt("Currency"), Prefs::GetInt("PowerupBombAmount"),
            Prefs::GetInt("PowerupColorAmount"), Prefs::GetInt("PowerupMovesAmount")};
}

void Store(const Stock& stock) {
    Prefs::SetInt("Currency", stock.coins);
    Prefs::SetInt("PowerupBombAmount", stock.bombs);
    Prefs::SetInt("PowerupColorAmount", stock.colors);
    Prefs::SetInt("PowerupMovesAmount", stock.moves);
}

class PackShop : public MapSceneTest {
protected:
    void SetUp() override {
        config.CoinSystem.IsEnabled = true;
        config.PermanentBoosters.IsEnabled = true;
    }
    void Open(const Stock& stock) {
        // Stored before the map loads, so that the root starts from these numbers.
        Store(stock);
        OpenMap(5);
    }
    static PackPurchaseButton& pack(const std::string& name) {
        for (const Ref<PackPurchaseButton>& button : IAPShop::instance->buttons) {
            if (button->packName == name) return *button;
        }
        // A reference has to be returned even for an unknown name, so the failure is recorded and
        // the first pack stands in. The list must not be empty.
        ADD_FAILURE() << "no pack " << name;
        return *IAPShop::instance->buttons.front();
    }
    static FullscreenPopup& thanks() { return *IAPShop::instance->tyForPurchasePopup; }
    // Counts the children of the spawn point, so the number falls back to 0 once the coins have
    // left it.
    static int CoinsFlying() {
        return static_cast<int>(
            menu().menuCurrency->transform()->Find("CoinsWinSpawnPoint")->children().size());
    }
};

TEST_F(PackShop, BoosterPacksAreOnSaleOnlyWhenBoostersAreKeptInStock) {
    for (const bool permanent : {true, false}) {
        SCOPED_TRACE(permanent);
        config.PermanentBoosters.IsEnabled = permanent;
        Open({0, 0, 0, 0});
        ASSERT_GE(IAPShop::instance->buttons.size(), 6u);
        EXPECT_EQ(IsShown(&pack("Bombs")), permanent) << "boosters alone";
        // This pack holds coins and moves. Without boosters in stock it stays on sale for its
        // coins and just hides the amount of moves.
        PackPurchaseButton& mixed = pack("MovesForVideo");
        EXPECT_TRUE(IsShown(&mixed)) << "coins as well";
        EXPECT_EQ(IsShown(mixed.moreMovesAmountText), permanent);
        EXPECT_EQ(mixed.currencyAmountText->text, "30");
    }
    config.PermanentBoosters.IsEnabled = true;
    Open({0, 0, 0, 0});
    const PackPurchaseButton& bombs = pack("Bombs");
    EXPECT_EQ(bombs.packNameText->text, "Bomb crate");
    EXPECT_EQ(bombs.bombAmountText->text, "x3");
    EXPECT_TRUE(IsShown(bombs.bombIcon));
    EXPECT_FALSE(bombs.colorBombIcon) << "only what the pack holds";
    EXPECT_EQ(bombs.packPriceTextCoin->text, "150");
    EXPECT_TRUE(IsShown(bombs.payInCoinsButton));
    EXPECT_FALSE(IsShown(bombs.payButton));
    const PackPurchaseButton& video = pack("CoinsForVideo");
    EXPECT_FALSE(IsShown(video.payInCoinsButton));
    EXPECT_TRUE(IsShown(video.payButton));
}

TEST_F(PackShop, ACoinPackIsBoughtOnlyWithEnoughCoinsAndThanksThePlayerInTheirLanguage) {
    const std::pair<const char*, const char*> languages[] = {{"EN", "Thank you for your purchase!"},
                                                             {"FR", "Merci pour ton achat !"}};
    for (const auto& [language, thankYou] : languages) {
        SCOPED_TRACE(language);
        // Set before the map opens, so that its texts are made in this language.
        Localization::forcedLanguage = language;
        // One coin short of the price of 150.
        Open({149, 2, 0, 0});
        pack("Bombs").PayWithCoins();
        StepSeconds(0.6f);
        EXPECT_EQ(Stored(), (Stock{149, 2, 0, 0})) << "too few coins: nothing";
        EXPECT_EQ(root().currency, 149);
        EXPECT_FALSE(IsShown(&thanks()));

        root().AddCurrency(1, false, 0);
        // Put on show beforehand, so that the purchase can be seen to close it.
        menu().fullscreenPopup->Show("", false);
        pack("Bombs").PayWithCoins();
        // Checked before any frame is stepped: the purchase is stored within the call. The two
        // bombs and the three bought make 5.
        EXPECT_EQ(Stored(), (Stock{0, 5, 0, 0})) << "the price exactly";
        EXPECT_EQ(root().currency, 0);
        EXPECT_FALSE(IsShown(menu().fullscreenPopup));
        StepSeconds(0.5f);
        ASSERT_TRUE(IsShown(thanks().popup));
        EXPECT_EQ(thanks().text->text, thankYou);
        EXPECT_EQ(CoinsFlying(), 0) << "no coins in the pack";
    }
}

TEST_F(PackShop, AVideoPackGivesItsCoinsInAShowerOfAHundredOnlyForAVideoWatched) {
    config.LevelPack.IsEnabled = true;
    for (const Outcome outcome : {Outcome::Decline, Outcome::NotReady}) {
        ads.outcome = outcome;
        Open({10, 0, 0, 0});
        pack("CoinsForVideo").OnClick();
        StepSeconds(1);
        EXPECT_EQ(Stored(), (Stock{10, 0, 0, 0}));
        EXPECT_FALSE(IsShown(&thanks()));
        EXPECT_EQ(CoinsFlying(), 0);
    }

    ads.outcome = Outcome::Watch;
    Open({10, 0, 0, 0});
    menu().levelPacksMenu->notEnoughCoinsPopup->Show("", false);
    pack("CoinsForVideo").OnClick();
    // The second click follows in the same frame and must not pay again: 10 + 50 gives 60, not
    // 110.
    pack("CoinsForVideo").OnClick();
    StepSeconds(1.3f);
    EXPECT_EQ(Stored(), (Stock{60, 0, 0, 0})) << "one video, one grant";
    EXPECT_EQ(CoinsFlying(), 100) << "for 50 coins";
    EXPECT_FALSE(IsShown(menu().levelPacksMenu->notEnoughCoinsPopup));
    EXPECT_EQ(menu().scroll->currentID, 0) << "the shop's page, for the coins to land in view";
    EXPECT_TRUE(IsShown(thanks().popup));
    StepSeconds(1.5f);
    EXPECT_EQ(CoinsFlying(), 0) << "all landed";
}

TEST_F(PackShop, APackBoughtInAPlaySceneGivesItsCoinsAndBoostersToThatScene) {
    // One of each booster to begin with, so that an addition can be told from an overwrite: 1 move
    // and 2 bought make 3.
    Store({0, 1, 1, 1});
    Play(kOneMoveBoard);
    auto* video = GameObject::Create("ShopPack")->AddComponent<PackPurchaseButton>();
    video->currencyAmount = 30;
    video->movesUpAmount = 2;
    // This pack does not come from the shop's list, so the test sets the amounts and then calls
    // Init itself.
    video->Init();
    int purchases = 0;
    video->OnPurchaseEvent.Add(video, [&] { ++purchases; });
    video->OnClickRVButton();
    StepSeconds(0.5f);
    EXPECT_EQ(Stored(), (Stock{30, 1, 1, 3}));
    EXPECT_EQ(root().currency, 30);
    // Index 2 holds the moves, and the running scene must agree with the stored 3 without a
    // reload.
    EXPECT_EQ(root().powerupManager->listPowerupsAmount.at(2), 3) << "the scene's own stock";
    EXPECT_EQ(purchases, 1);
}

TEST_F(PackShop, WhatIsHiddenInPackModeIsGoneFromTheStart) {
    for (const bool packs : {false, true}) {
        config.LevelPack.IsEnabled = packs;
        OpenMap(3);
        GameObject* object = GameObject::Create("NotInPacks");
        object->AddComponent<HideInPack>();
        // The component gets one frame to act before the object is checked.
        Step();
        EXPECT_EQ(object->activeSelf(), !packs);
    }
}

}  // namespace
}  // namespace test
