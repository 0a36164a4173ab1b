/*
 * Checks the key on the board and the chest room by counting gold-coloured points in rendered
 * pictures, and the board skin greeting by its object. The fixture turns the feature on; OpenRoom
 * stores three keys, starts a small board and opens the room, after which tests tap chests.
 * Waiting on HasPaid ties the next step to the chest's state instead of a guessed time.
 */
#include "engine/render/Camera.h"
#include "game/meta/Chest.h"
#include "game/meta/ChestArea.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/meta/ChestRoomView.h"
#include "game/meta/KeyCollectable.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

/// Whether the colour is a warm gold: much red, some green, little blue.
bool IsGold(Color c) {
    // Blue is compared with green, not with a fixed limit, so white fails: with all three at 1,
    // blue would have to be below 0.75.
    return c.r > 0.6f && c.g > 0.4f && c.b < c.g * 0.75f;
}

class ChestRoomScreens : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        config.ChestRoomConfig.IsEnabled = true;
        Prefs::SetInt("LastLevelFinished", 10);
    }
    static ChestRoomAdapter& room() { return *ChestRoomAdapter::Instance(); }
    static Chest& ChestAt(int index) { return *room().chestRoomView->chestArea->chests.at(index); }
    void OpenRoom() {
        // Three keys, one for each of the three chests the tests tap first.
        Prefs::SetInt("Zorvex_Total_Collected_Key", 3);
        Play(kOneMoveBoard);
        Step();
        ChestRoomKeysManager::Instance()->TryOpenChestRoom({});
        StepSeconds(0.8f);
    }
    void TapChest(int index) { Tap(Vec2(ChestAt(index).transform()->position())); }
    int GoldPointsAround(Vec2 center, int reach) const {
        int gold = 0;
        // Every second pixel each way: a reach of 10 gives 11 by 11 samples, a reach of 70 gives
        // 71 by 71. The thresholds count samples, not pixels.
        for (int dy = -reach; dy <= reach; dy += 2)
            for (int dx = -reach; dx <= reach; dx += 2)
                gold += IsGold(picture.GetPixel(center.x + dx, center.y + dy));
        return gold;
    }
};

TEST_F(ChestRoomScreens, AKeyStandsOnTheBoardForACubeToSlideThrough) {
    Play(BoardArt{{"a....", "..#..", "....A", "b..#.", "....B"}});
    StepSeconds(2);
    const KeyCollectable* key = FindObjectOfType<KeyCollectable>();
    ASSERT_TRUE(key);
    Shoot("board-with-key");
    // The key stands in the world and needs the camera; chest positions are used as screen points
    // directly.
    const Vec3 seen = Camera::main()->WorldToScreenPoint(key->transform()->position());
    EXPECT_GT(GoldPointsAround(Vec2(seen), 10), 12) << "a gold key";
}

TEST_F(ChestRoomScreens, TheChestRoomHalfOpenedWithRewardsFlyingOut) {
    OpenRoom();
    for (const int index : {1, 3, 8}) TapChest(index);
    ASSERT_TRUE(StepUntil([] { return ChestAt(8).HasPaid(); }));
    StepSeconds(0.6f);
    room().OnRVClicked();
    Step();
    // Two more chests, beyond the three that the stored keys cover, follow the OnRVClicked call.
    TapChest(4);
    TapChest(6);
    StepSeconds(1.05f);
    Shoot("chest-room");
    const Vec2 best(GameObject::Find("BestReward")->transform()->position());
    EXPECT_GT(GoldPointsAround(best, 70), 60) << "the best reward's frame and rays";
    const Vec2 opened(ChestAt(4).transform()->position());
    EXPECT_GT(GoldPointsAround(opened, 30), 30) << "light out of the open chest";
}

TEST_F(ChestRoomScreens, ABoardSkinWonInTheRoomIsGreetedOverIt) {
    config.ShopRemoteConfig.IsBoardSkinEnabled = true;
    OpenRoom();
    Shoot("chest-room-closed");
    for (const int index : {0, 2, 7}) TapChest(index);
    ASSERT_TRUE(StepUntil([] { return ChestAt(7).HasPaid(); }));
    StepSeconds(1.2f);
    Shoot("chest-room-board-skin");
    EXPECT_TRUE(ui().PopupNewBoard->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace test
