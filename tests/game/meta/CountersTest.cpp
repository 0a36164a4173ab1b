/*
 * Checks the numbers shown for coins, stars and cubes against the balances they stand for. The
 * coin tests open a level in coin mode, change the balance through the root and sample the text
 * frame by frame, so they judge the whole run of numbers and not just the last one. The star and
 * cube tests attach counters to texts of their own, first with a root to follow and then with
 * nothing but stored values.
 */
#include "engine/ui/Canvas.h"
#include "game/meta/BalanceCounters.h"
#include "game/root/RemoteConfigLoader.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

class Counters : public GameTest {
protected:
    /// The coin panel of a level in coin mode, on show.
    Text& CoinPanel() {
        // Set before Play, so that the level starts in coin mode.
        config.CoinSystem.IsEnabled = true;
        Play(kOneMoveBoard);
        ui().menuCurrency->ShowInstant();
        Step();
        return *ui().menuCurrency->amountText;
    }
    /// Every number the text shows over that time, one per change.
    std::vector<int> Watch(const Text& text, float seconds) {
        // The number on show before the first step opens the list. The text must start with a
        // number, since stoi throws otherwise.
        std::vector<int> shown{std::stoi(text.text)};
        for (int frame = 0; frame < seconds / kFrame; ++frame) {
            Step();
            if (std::stoi(text.text) != shown.back()) shown.push_back(std::stoi(text.text));
        }
        return shown;
    }
    template <class Counter>
    Counter* AddCounter() {
        Text* text =
            AddText(AddElement(Canvas::Create("Canvas")->transform(), "Counter", {0, 0}, {300, 100}), "", 50);
        auto* counter = text->gameObject()->AddComponent<Counter>();
        counter->Text = text;
        return counter;
    }
};

TEST_F(Counters, ASecondCountUpTakesOverFromTheFirstAndEndsOnTheBalance) {
    Text& amount = CoinPanel();
    root().AddCurrency(200, false, 0);
    StepSeconds(0.2f);
    const int onShow = std::stoi(amount.text);
    ASSERT_GT(onShow, 10);
    // 200 - 190 leaves 10, and the count has already passed 10, so the second run has to go down.
    root().AddCurrency(-190, false, 0);
    const std::vector<int> shown = Watch(amount, 2);
    EXPECT_EQ(shown.back(), 10);
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater())) << "straight down, never back to 200";
    EXPECT_EQ(shown.front(), onShow);
}

TEST_F(Counters, AChangeDuringTheWinsDelayIsNotUndoneByIt) {
    Text& amount = CoinPanel();
    root().won = true;
    root().AddCurrency(50, false, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(amount.text, "0") << "the win's count waits 1.4 s";
    root().won = false;
    root().AddCurrency(5, false, 0);
    // Watches from 0.5 s to 3.5 s, well past the 1.4 s mark, where a late count to 50 would spoil
    // the rise to 55.
    const std::vector<int> shown = Watch(amount, 3);
    EXPECT_EQ(shown.back(), 55);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
}

TEST_F(Counters, TheBankAndCubeCountersFollowTheRoot) {
    Play(kOneMoveBoard);
    auto* bank = AddCounter<BankCounter>();
    auto* cubes = AddCounter<CubeCounter>();
    Step();
    EXPECT_FALSE(bank->_updateOnUpdate);
    root().AddStars(12);
    root().SetCubesCollected(34);
    EXPECT_EQ(bank->Text->text + " " + cubes->Text->text, "12 34");
    Destroy(bank->gameObject());
    // The step lets the destruction take effect before the stars change again.
    Step();
    root().AddStars(1);
    EXPECT_EQ(cubes->Text->text, "34");
}

TEST_F(Counters, WithoutARootTheyShowTheStoredBalanceEveryFrame) {
    ASSERT_FALSE(R::get);
    Prefs::SetInt("Bank", 7);
    Prefs::SetInt("CubesCollected", 3);
    auto* bank = AddCounter<BankCounter>();
    auto* cubes = AddCounter<CubeCounter>();
    Step();
    EXPECT_TRUE(bank->_updateOnUpdate);
    EXPECT_EQ(bank->Text->text + " " + cubes->Text->text, "7 3");
    // No root announces this change, so the counter has to read the stored value again by itself.
    Prefs::SetInt("Bank", 9);
    Step();
    EXPECT_EQ(bank->Text->text, "9");
}

TEST_F(Counters, TheBankIsPicturedAsCrownsInCoinMode) {
    for (const bool coins : {false, true}) {
        config.CoinSystem.IsEnabled = coins;
        // No scene is loaded here, so the changed setting is handed over before the component is
        // added.
        RemoteConfigLoader::Use(config);
        Image* icon =
            AddImage(AddElement(Canvas::Create("Canvas")->transform(), "Icon", {0, 0}, {90, 90}), {});
        icon->gameObject()->AddComponent<StarCrownReplacer>();
        Step();
        EXPECT_EQ(icon->sprite.path, coins ? "Sprites/crown" : "Sprites/star");
    }
}

}  // namespace
}  // namespace test
