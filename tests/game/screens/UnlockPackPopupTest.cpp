/*
 * Shows the offer of a pack for 150 coins on an opened map and confirms it with too few, just
 * enough and more than enough coins. Offer sets the balance, shows the popup with a callback that
 * counts unlocks, and waits half a second before the test acts. The tests then read the texts, the
 * balance and that count.
 */
#include "game/meta/CurrencyMenuUI.h"
#include "game/root/Localization.h"
#include "game/screens/LevelPackButtonsMenu.h"
#include "game/screens/UnlockPackPopup.h"
#include "tests/game/screens/MapSceneTest.h"

namespace test {
namespace {

/// The offer of a pack for coins, as the pack list opens it on the map.
class UnlockPack : public MapSceneTest {
protected:
    void SetUp() override {
        config.CoinSystem.IsEnabled = true;
        OpenMap(3);
        pack.ID = "Forest";
        pack.price = 150;
    }
    static UnlockPackPopup& popup() { return *menu().levelPacksMenu->unlockPackPopup; }
    void Offer(int coins) {
        Prefs::SetInt("Currency", coins);
        // The map is already loaded, so the running balance is set beside the stored one to make
        // the two agree.
        root().currency = coins;
        popup().Show(pack, [this] { ++unlocks; });
        StepSeconds(0.5f);
    }
    static bool SaysNotEnough() { return IsShown(popup().notEnoughCurrencyText); }

    LevelPackData pack;
    int unlocks = 0;
};

TEST_F(UnlockPack, AsksInThreeLinesWithTheSpacingOfTheTranslations) {
    Offer(0);
    EXPECT_EQ(popup().text->text, "Unlock\nForest\nfor 150 Coins?");
    EXPECT_TRUE(IsShown(popup().popup));
    EXPECT_TRUE(IsShown(menu().currencyMenu));
    EXPECT_FALSE(SaysNotEnough());

    Localization::forcedLanguage = "ZH-CN";
    // Question is static, so the second language is checked without showing the popup again.
    EXPECT_EQ(UnlockPackPopup::Question(pack), "解锁\nForest\n花费150金币?");
}

TEST_F(UnlockPack, TooFewCoinsShakeTheButtonAndSaySoForAWhileWithNothingStored) {
    Offer(149);
    ASSERT_TRUE(Tap("UnlockPackOk"));
    EXPECT_TRUE(SaysNotEnough());
    StepSeconds(0.1f);
    EXPECT_NE(popup().okButton->localRotation, kNoRotation) << "shaking";
    StepSeconds(1);
    ASSERT_TRUE(Tap("UnlockPackOk")) << "again while the line shows";
    EXPECT_TRUE(SaysNotEnough());
    // 0.1 + 1 + 1.5 = 2.6 s after the first tap but 1.5 s after the second: the line is gone, so
    // the second tap did not restart its time.
    StepSeconds(1.5f);
    EXPECT_FALSE(SaysNotEnough()) << "2.4 s after the first tap, whatever came between";

    EXPECT_EQ(unlocks, 0);
    EXPECT_EQ(root().currency, 149);
    EXPECT_EQ(Prefs::GetInt("Currency"), 149);
    EXPECT_TRUE(IsShown(popup().popup)) << "still open";
}

TEST_F(UnlockPack, EnoughCoinsUnlockThePackAndThenPayForIt) {
    for (const int coins : {150, 400}) {
        unlocks = 0;
        Offer(coins);
        int coinsWhenUnlocked = -1;
        // Replaces Offer's callback to catch the balance at the moment of the unlock: with 400
        // coins it still reads 400 there, and 250 after the tap.
        popup().onUnlocked = [&] {
            ++unlocks;
            coinsWhenUnlocked = root().currency;
        };
        ASSERT_TRUE(Tap("UnlockPackOk"));
        EXPECT_EQ(unlocks, 1);
        EXPECT_EQ(coinsWhenUnlocked, coins) << "the pack before the coins";
        EXPECT_EQ(root().currency, coins - 150);
        EXPECT_EQ(Prefs::GetInt("Currency"), coins - 150);
        EXPECT_FALSE(IsShown(&popup())) << "hidden at once";
        EXPECT_FALSE(SaysNotEnough());
    }
}

}  // namespace
}  // namespace test
