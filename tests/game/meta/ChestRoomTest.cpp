/*
 * Plays through the chest room: three keys open it, each chest spends one and pays a reward, and a
 * video refills the row when the keys run out. OpenRoom seeds the keys and starts the room through
 * ChestRoomKeysManager; TapChest, OpenChest and OpenEvery then act as the player. The tests
 * compare the bank, the board skins and the buttons with the state before, and count in closed how
 * often the room's callback ran.
 */
#include "engine/core/SceneManager.h"
#include "game/meta/Chest.h"
#include "game/meta/ChestArea.h"
#include "game/meta/ChestHidder.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/meta/ChestRoomView.h"
#include "game/meta/ChestVisual.h"
#include "game/meta/KeyArea.h"
#include "game/meta/KeyVisual.h"
#include "game/meta/OldGenericRewardAnimator.h"
#include "game/meta/PopupNewBoard.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using Outcome = sdk::ScriptedAdPolicy::Outcome;
constexpr char kKeys[] = "Zorvex_Total_Collected_Key";
/// Every star reward of the authored room, and the best one's worth in stars.
constexpr int kAuthoredStars = 105;
// Paid in place of a board skin when none is left to win or board skins are off, which brings the
// total to 105 + 50 = 155.
constexpr int kBestRewardStars = 50;

class ChestRoom : public GameTest {
protected:
    void SetUp() override {
        config.ChestRoomConfig.IsEnabled = true;
        Prefs::SetInt("HasSFX", 1);
    }
    // The config and the keys are set before Play. The bank is read after Play and before the room
    // opens, so the difference later holds only what the chests paid.
    void OpenRoom(bool boardSkins) {
        config.ShopRemoteConfig.IsBoardSkinEnabled = boardSkins;
        Prefs::SetInt(kKeys, 3);
        Play(kOneMoveBoard);
        Step();
        bankBefore = root().m_Bank;
        ChestRoomKeysManager::Instance()->TryOpenChestRoom([this] { ++closed; });
        Step();
    }
    static ChestRoomAdapter& room() { return *ChestRoomAdapter::Instance(); }
    static ChestRoomView& view() { return *room().chestRoomView; }
    static Chest& ChestAt(int index) { return *view().chestArea->chests.at(index); }
    // Counts the keys still lit in the room's row. The stored number is no use here, as it drops
    // to 0 when the room opens.
    static int KeysLeft() {
        return static_cast<int>(std::ranges::count_if(
            view().keyArea->keys, [](const Ref<KeyVisual>& key) { return key->isKeyEnable; }));
    }
    // Uses the chest's own position as the screen point to tap, so the tap goes through the normal
    // input.
    void TapChest(int index) { Tap(Vec2(ChestAt(index).transform()->position())); }
    /// Taps the chest and waits for it to pay.
    void OpenChest(int index) {
        TapChest(index);
        ASSERT_TRUE(StepUntil([index] { return ChestAt(index).HasPaid(); })) << index;
    }
    /// Opens every chest in the order given, watching the video for keys whenever they run out.
    /// Returns, in opening order, whether each chest held the board skin that it unlocked.
    std::vector<bool> OpenEvery(const std::vector<int>& order) {
        std::vector<bool> skins;
        for (const int index : order) {
            // Three keys last for three chests, so a run over all nine watches the video before
            // the fourth and the seventh. The ad outcome must be one that pays.
            if (KeysLeft() == 0) room().OnRVClicked();
            OpenChest(index);
            const ChestHidder* reveal = ChestAt(index).reveal();
            // A reveal with an empty text is the board skin, since a star reward writes its amount
            // there.
            skins.push_back(reveal && reveal->text && reveal->text->text.empty());
            // The board skin is greeted over the room; the player puts it away to go on.
            if (IsShown(ui().PopupNewBoard.get())) {
                // Gives the popup a second before its button is tapped.
                StepSeconds(1);
                EXPECT_TRUE(Tap("BoardOkButton"));
                EXPECT_FALSE(IsShown(ui().PopupNewBoard.get()));
            }
        }
        return skins;
    }
    static std::vector<int> OwnedBoardSkins() {
        std::vector<int> owned;
        // Walks the states from the lowest index up, so the result is sorted and can be compared
        // with a plain list.
        for (int index = 0; index < std::ssize(root().m_BoardSkinSave.m_SaveState); ++index)
            if (root().m_BoardSkinSave.IsBoardSkinUnlocked(index)) owned.push_back(index);
        return owned;
    }

    // Counts how often the callback given to OpenRoom has run.
    int closed = 0;
    int bankBefore = 0;
};

// Holds each of the nine chests once, out of order, so that a reward tied to the place of a chest
// would be told apart from one tied to the order of opening. The third one opened is chest 4.
const std::vector<int> kEveryChest = {8, 0, 4, 2, 6, 1, 7, 3, 5};

TEST_F(ChestRoom, OpensOnClosedChestsAndAFullRowOfKeysOverTheWholeScreen) {
    OpenRoom(false);
    ASSERT_TRUE(room().IsShown());
    EXPECT_EQ(view().chestArea->chests.size(), 9u);
    EXPECT_EQ(KeysLeft(), 3);
    EXPECT_FALSE(IsShown(room().rvButton.get()));
    EXPECT_FALSE(IsShown(room().noThanksButton.get()));
    EXPECT_EQ(view().coins->text, std::to_string(root().m_Bank));
    EXPECT_FALSE(ui().transform()->gameObject()->GetComponent<Canvas>()->enabled()) << "the HUD is covered";
    // Long enough for the room to have faded in fully.
    StepSeconds(0.6f);
    EXPECT_EQ(room().canvasGroup->alpha, 1);
    // Each chest's button stands over its chest, inside the screen, and the front row lowest.
    EXPECT_LT(ChestAt(0).transform()->position().y, ChestAt(8).transform()->position().y);
    for (int index = 0; index < 9; ++index) {
        const Vec3 at = ChestAt(index).transform()->position();
        EXPECT_TRUE(at.x > 0 && at.x < 1080 && at.y > 480 && at.y < 1440) << index;
    }
}

TEST_F(ChestRoom, TheFirstBoardSkinIsInTheThirdChestOpenedAndTheRestPayStarsOnce) {
    OpenRoom(true);
    const std::vector<bool> skins = OpenEvery(kEveryChest);
    EXPECT_EQ(skins, (std::vector<bool>{false, false, true, false, false, false, false, false, false}));
    StepSeconds(0.2f);
    // Skin 0 is owned from the start, so the lowest locked one is 1.
    EXPECT_EQ(OwnedBoardSkins(), (std::vector<int>{0, 1})) << "the lowest locked one";
    EXPECT_EQ(Prefs::GetString("BoardSkinSaveKey"), R"({"m_SaveState":[1,1,0,0,0,0,0]})");
    EXPECT_EQ(root().m_BoardSkinSave.m_SaveState.size(), settings->boardSkins.size());
    // The skin chest adds no stars, so the bank grows by the eight star rewards and nothing else.
    EXPECT_EQ(root().m_Bank, bankBefore + kAuthoredStars);
    EXPECT_EQ(Prefs::GetInt("Bank"), root().m_Bank);
    // The chest opened third, where the skin was found; its picture must be the preview of skin 1.
    const ChestHidder& reveal = *ChestAt(kEveryChest[2]).reveal();
    EXPECT_EQ(reveal.image->sprite.path, settings->boardSkins[1].m_SquareIconPreview);
    EXPECT_EQ(ui().PopupNewBoard->shownIndex(), 1);
    EXPECT_EQ(CountPlayed("chest_open"), 9);
    EXPECT_EQ(CountPlayed("big_gem"), 9);
    EXPECT_TRUE(room().rewardsLeft().empty());
}

TEST_F(ChestRoom, ALaterBoardSkinComesFromTheFourthToTheEighthChestAndNoneLeftPaysStars) {
    struct Case {
        const char* what;
        bool boardSkins;
        // The stored list of skins, 1 for owned and 0 for locked. In the first case skin 1 is the
        // gap below an owned skin 2, so winning the lowest locked one gives 0, 1 and 2.
        std::string owned;
        int stars;
    };
    const Case cases[] = {
        {"one won", true, R"({"m_SaveState":[1,0,1,0,0,0,0]})", kAuthoredStars},
        {"all won", true, R"({"m_SaveState":[1,1,1,1,1,1,1]})", kAuthoredStars + kBestRewardStars},
        {"board skins off", false, R"({"m_SaveState":[1,0,0,0,0,0,0]})", kAuthoredStars + kBestRewardStars},
    };
    for (const Case& c : cases) {
        Relaunch();
        // The fixture lives through all the cases, and Relaunch does not touch this counter.
        closed = 0;
        Prefs::SetString("BoardSkinSaveKey", c.owned);
        OpenRoom(c.boardSkins);
        const std::vector<bool> skins = OpenEvery(kEveryChest);
        const auto skin = std::ranges::find(skins, true);
        // A total of 105 marks the case in which a skin must turn up; the other two pay 155 and
        // must show none.
        if (c.stars == kAuthoredStars) {
            ASSERT_NE(skin, skins.end()) << c.what;
            // Positions count from 0, so 3 to 7 are the fourth to the eighth chest opened. The
            // exact place is left open within that range.
            EXPECT_GE(skin - skins.begin(), 3);
            EXPECT_LE(skin - skins.begin(), 7);
            EXPECT_EQ(OwnedBoardSkins(), (std::vector<int>{0, 1, 2})) << "the lowest locked one";
        } else {
            EXPECT_EQ(skin, skins.end()) << c.what;
        }
        EXPECT_EQ(root().m_Bank, bankBefore + c.stars) << c.what;
        // Just over the second that the room waits after its last chest before it closes.
        StepSeconds(1.1f);
        EXPECT_EQ(closed, 1) << c.what;
    }
}

TEST_F(ChestRoom, KeysRunningOutOfferAVideoAndADeclineThreeSecondsLater) {
    OpenRoom(false);
    // The three taps come without waiting for a chest to pay, so each must take its own key at
    // once. Waiting for the last one is then enough.
    for (const int index : {0, 1, 2}) TapChest(index);
    ASSERT_TRUE(StepUntil([] { return ChestAt(2).HasPaid(); }));
    EXPECT_TRUE(IsShown(room().rvButton.get())) << "at once";
    EXPECT_FALSE(IsShown(room().noThanksButton.get()));
    TapChest(3);
    StepSeconds(1);
    EXPECT_FALSE(ChestAt(3).isOpen) << "no key left";

    // With the second above this makes 3.05 seconds since the offer, just past the wait of three.
    StepSeconds(2.05f);
    EXPECT_TRUE(IsShown(room().noThanksButton.get()));
    // A declined video is still requested and recorded, but it leaves the row empty and the offer
    // in place.
    ads.outcome = Outcome::Decline;
    room().OnRVClicked();
    Step();
    EXPECT_EQ(KeysLeft(), 0) << "a video not watched gives nothing";
    EXPECT_TRUE(IsShown(room().rvButton.get()));
    EXPECT_EQ(adRequests.back(), "ChestRoom");

    ads.outcome = Outcome::Watch;
    room().OnRVClicked();
    Step();
    EXPECT_EQ(KeysLeft(), 3);
    EXPECT_FALSE(IsShown(room().rvButton.get()));
    EXPECT_FALSE(IsShown(room().noThanksButton.get()));
    // A refill lights the existing keys again; a row built a second time would hold six.
    EXPECT_EQ(view().keyArea->keys.size(), 3u) << "the same row, filled again";
    EXPECT_EQ(closed, 0);
}

TEST_F(ChestRoom, AnOldWaitNeverShowsTheDeclineEarly) {
    OpenRoom(false);
    for (const int index : {0, 1, 2}) TapChest(index);
    ASSERT_TRUE(StepUntil([] { return IsShown(room().rvButton.get()); }));
    // The first wait has run for half a second when the new keys arrive. If it went on, the
    // decline would appear at most 2.5 seconds after the second offer, which the lower limit of
    // 2.9 catches.
    StepSeconds(0.5f);
    room().OnRVClicked();
    Step();
    // The three new keys spent at once: the video is offered again, well within the first three seconds.
    for (const int index : {3, 4, 5}) TapChest(index);
    ASSERT_TRUE(StepUntil([] { return IsShown(room().rvButton.get()); }));
    // Turns the number of frames waited into seconds.
    const float offeredAgain = FramesUntil([] { return IsShown(room().noThanksButton.get()); }) * kFrame;
    EXPECT_GT(offeredAgain, 2.9f);
    EXPECT_LT(offeredAgain, 3.2f);
}

TEST_F(ChestRoom, TheLastChestClosesTheRoomASecondLaterAndItsCloseRunsOnce) {
    OpenRoom(false);
    // Eight chests use 3 + 3 + 2 keys with two videos, so one key is left for the last chest.
    OpenEvery({0, 1, 2, 3, 4, 5, 6, 7});
    TapChest(8);
    ASSERT_TRUE(StepUntil([] { return ChestAt(8).HasPaid(); }));
    // The row is empty here as well, but with no chest left to open there is no video to offer.
    EXPECT_FALSE(IsShown(room().rvButton.get()));
    StepSeconds(0.9f);
    EXPECT_TRUE(room().IsShown());
    StepSeconds(0.2f);
    EXPECT_FALSE(room().IsShown());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ui().transform()->gameObject()->GetComponent<Canvas>()->enabled()) << "the HUD is back";
    // Hiding a room that is already hidden must not run the callback a second time.
    room().Hide();
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestRoom, ReopenedAfterADeclineEveryChestIsClosedAndTheRowFull) {
    OpenRoom(false);
    for (const int index : {0, 1, 2}) TapChest(index);
    // The decline button appears only after its wait, so the tap has to wait for it.
    ASSERT_TRUE(StepUntil([] { return IsShown(room().noThanksButton.get()); }));
    ASSERT_TRUE(Tap("ChestRoomNoThanks"));
    EXPECT_FALSE(room().IsShown());
    EXPECT_EQ(closed, 1);

    // The first opening spent the stored keys, so they are put back before the room can open
    // again.
    Prefs::SetInt(kKeys, 3);
    ChestRoomKeysManager::Instance()->TryOpenChestRoom({});
    Step();
    EXPECT_EQ(view().chestArea->chests.size(), 9u) << "the same chests";
    EXPECT_EQ(KeysLeft(), 3);
    for (int index = 0; index < 9; ++index) {
        EXPECT_FALSE(ChestAt(index).isOpen);
        EXPECT_FALSE(ChestAt(index).reveal()) << "nothing left of the last opening";
        EXPECT_TRUE(ChestAt(index).chestVisual->isAlive) << "wiggling again";
    }
    // Three rewards were paid the first time, yet the new opening starts with all nine.
    EXPECT_EQ(room().rewardsLeft().size(), 9u);
}

TEST_F(ChestRoom, ARestartInTheRoomKeepsWhatWasPaidAndNoKeys) {
    // The store becomes a file before the room opens, so that the spent keys and the rewards are
    // in it when Relaunch drops the running game.
    storeFile = temp.path() / "data/prefs.sqlite";
    Prefs::Open(storeFile);
    OpenRoom(true);
    // Three chests are enough to reach the first board skin, which is in the third one opened;
    // with skin 0 that makes two owned.
    OpenEvery({4, 5, 6});
    const int bank = root().m_Bank;
    const std::string owned = Prefs::GetString("BoardSkinSaveKey");
    ASSERT_EQ(OwnedBoardSkins().size(), 2u);

    Relaunch();
    LoadMain();
    Step();
    EXPECT_EQ(root().m_Bank, bank);
    EXPECT_EQ(Prefs::GetString("BoardSkinSaveKey"), owned);
    EXPECT_EQ(Prefs::GetInt(kKeys), 0) << "spent when the room opened";
    EXPECT_FALSE(room().IsShown());
    int opened = 0;
    // With no keys the callback runs during the call itself, so the count is checked without
    // stepping a frame.
    ChestRoomKeysManager::Instance()->TryOpenChestRoom([&] { ++opened; });
    EXPECT_EQ(opened, 1) << "no keys, no room";
    EXPECT_FALSE(room().IsShown());
}

TEST_F(ChestRoom, ABigRewardFliesFiftyIconsAndIsBankedAtOnce) {
    std::string rewards;
    // All eight rewards and the best one are worth 120, so it does not matter which of them chest
    // 4 holds.
    for (int index = 0; index < 8; ++index)
        rewards += Concat(index ? ", " : "", R"({"sprite": "Sprites/stars", "amount": 120})");
    temp.Write("ChestRoom.json",
               Concat(R"({"keysMax": 3, "chestsMax": 9, "timeBetweenLoop": 2,
        "defaultRewards": [)",
                      rewards, R"(], "defaultBestReward": {"sprite": "Sprites/gift", "amount": 120}})"));
    // The room file is written before this, because Play inside OpenRoom loads the scene that
    // reads it. Board skins are off, so the best reward pays its amount as well.
    OpenRoom(false);
    OpenChest(4);
    EXPECT_EQ(root().m_Bank, bankBefore + 120);
    EXPECT_EQ(view().coins->text, std::to_string(bankBefore + 120));
    // The icons stop at 50 although 120 stars are paid; the bank and the text on the reveal carry
    // the full amount.
    EXPECT_EQ(OldGenericRewardAnimator::Instance()->MovingItemCount(), 50u);
    EXPECT_EQ(ChestAt(4).reveal()->text->text, "120");
}

}  // namespace
}  // namespace test
