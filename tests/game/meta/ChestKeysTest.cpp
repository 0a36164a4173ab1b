/*
 * Follows chest room keys from the board to the room: when a board carries one, how a passing cube
 * picks it up, how the overlay shows the count, and what happens to the keys on the way home. The
 * keys held and the level of the last board key live in Prefs, which the tests seed and read back.
 * The last tests write their own ChestRoom.json and check that a refused file leaves the game
 * without a room but with its keys.
 */
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/meta/KeyCanvas.h"
#include "game/meta/KeyCollectable.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

// The number of keys held now. A pickup adds one, and opening the room sets it back to 0.
constexpr char kKeys[] = "Zorvex_Total_Collected_Key";
// Holds the finished level at which a board key was last picked up, and decides with the current
// level whether a new one is due. Keys counted by ComputeKeyCollected alone do not change it.
constexpr char kLastKeyLevel[] = "Zorvex_Last_Collected_Key_Level";

/// Boards late enough for keys, with the chest room on.
class ChestKeys : public GameTest {
protected:
    // Ten levels finished and no earlier board key make a plain board due one; the tests that want
    // no key change one of these conditions.
    void SetUp() override {
        config.ChestRoomConfig.IsEnabled = true;
        Prefs::SetInt("LastLevelFinished", 10);
        Prefs::SetInt("HasSFX", 1);
    }
    // Waits until the controls are on, so that a Flick straight after this call is accepted.
    void PlayAndStart(const BoardArt& board) {
        Play(board);
        ASSERT_TRUE(StepUntil([] { return controls().isOn; }));
        Step();
    }
    // Gives null on a board without a key, so tests check it before they use it.
    static KeyCollectable* Key() { return FindObjectOfType<KeyCollectable>(); }
    static ChestRoomKeysManager& keys() { return *ChestRoomKeysManager::Instance(); }
    static KeyCanvas& overlay() { return *FindObjectOfType<KeyCanvas>(); }
};

// Two cells wide and two deep, so the key can only stand at (1, 1), away from the cube's way right.
const BoardArt kKeyAboveTheGoal{{"..", "aA"}};
// The key stands on one of the two cells between the cube and its goal.
const BoardArt kKeyOnTheWay{{"a..A", "...."}};

TEST_F(ChestKeys, ABoardThatIsDueOneCarriesAKeyOverAFreeGroundCell) {
    PlayAndStart(kKeyAboveTheGoal);
    KeyCollectable* key = Key();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->cell, (Coord{1, 1}));
    const Vec3 cell = board().grid[1][1]->transform()->position();
    EXPECT_THAT(key->transform()->position(), IsNear(cell + Vec3(0, 0.6f, 0))) << "at cube height over it";
    EXPECT_TRUE(IsShown(key->particleGlow.get()));
    EXPECT_TRUE(key->anim->isPlaying()) << "it bobs";
}

TEST_F(ChestKeys, NoKeyWhenNoneIsDueOrTheBoardMayNotCarryOne) {
    struct Case {
        const char* what;
        int finished, lastKey;
        bool mapEvents, boss;
        int starCubes;
    };
    // Each row breaks one condition of a board that would otherwise carry a key. In the second,
    // the last key was at level 8 and the player is at 10, which is too soon.
    const Case cases[] = {
        {"too early", 6, 0, false, false, 0},
        {"a key two levels ago, none held", 10, 8, false, false, 0},
        {"map events place the keys", 10, 0, true, false, 0},
        {"a boss", 10, 0, false, true, 0},
        {"star cubes", 10, 0, false, false, 1},
    };
    for (const Case& c : cases) {
        Prefs::SetInt("LastLevelFinished", c.finished);
        Prefs::SetInt(kLastKeyLevel, c.lastKey);
        config.SagaMapConfig.IsEventEnabled = c.mapEvents;
        // A copy, because the number of star cubes is changed for the case.
        BoardArt board = kKeyAboveTheGoal;
        board.amountOfStarCubes = c.starCubes;
        Play(std::vector{board}, c.boss);
        EXPECT_FALSE(Key()) << c.what;
    }
}

TEST_F(ChestKeys, ACubeThatSlidesThroughTheKeyPicksItUpOnce) {
    // Starts from one key, so the pickup must give 2 and not merely set the count to 1.
    Prefs::SetInt(kKeys, 1);
    PlayAndStart(kKeyOnTheWay);
    ASSERT_TRUE(Key());
    Flick(Direction::Right);
    ASSERT_TRUE(StepUntil([] { return Key()->collected(); }));
    EXPECT_TRUE(board().onMove) << "picked up on the way, not at the end of the slide";
    EXPECT_EQ(std::pair(Prefs::GetInt(kKeys), Prefs::GetInt(kLastKeyLevel)), std::pair(2, 10));
    EXPECT_EQ(CountPlayed("key_collect"), 1);
    EXPECT_FALSE(IsShown(Key()->particleGlow.get()));
    EXPECT_TRUE(IsShown(Key()->particleGetKey.get()));
    // The cube finishes its slide in this second; the count must still be 2 afterwards.
    StepSeconds(1);
    EXPECT_EQ(Prefs::GetInt(kKeys), 2);
}

TEST_F(ChestKeys, ACubeThatGoesAnotherWayLeavesTheKey) {
    PlayAndStart(kKeyAboveTheGoal);
    // The cube runs along the other row and never enters the key's cell.
    Flick(Direction::Right);
    ASSERT_TRUE(StepUntil([] { return root().won; }));
    StepSeconds(0.5f);
    // The key may no longer exist once the level is won, so null is accepted as well as a key not
    // collected.
    EXPECT_FALSE(Key() && Key()->collected());
    EXPECT_EQ(Prefs::GetInt(kKeys), 0);
}

TEST_F(ChestKeys, TwoCubesThroughTheKeyInOneMoveGiveOneKey) {
    // Both slide into the corner at the end of the row, over the key's cell.
    PlayAndStart(BoardArt{{"ab..X", "....."}});
    ASSERT_TRUE(Key());
    Flick(Direction::Right);
    // Waits for the win, by which time both cubes have crossed the key's cell. A count of 2 would
    // mean that the second cube was paid too.
    ASSERT_TRUE(StepUntil([] { return root().won; }));
    EXPECT_TRUE(Key()->collected());
    EXPECT_EQ(Prefs::GetInt(kKeys), 1);
}

TEST_F(ChestKeys, EachKeyShowsTheKeysHeldForThreeSeconds) {
    PlayAndStart(kKeyAboveTheGoal);
    EXPECT_FALSE(IsShown(overlay().root.get()));
    // Counts a key without a board pickup, which is why the level of the last board key stays 0 at
    // the end.
    keys().ComputeKeyCollected();
    const auto filled = [] {
        int count = 0;
        for (const Ref<GameObject>& slot : overlay().enableKeys) count += IsShown(slot.get());
        return count;
    };
    EXPECT_TRUE(IsShown(overlay().root.get()));
    EXPECT_EQ(filled(), 1);
    StepSeconds(2);
    // A second key two seconds later keeps the overlay up for three seconds more, not one.
    keys().ComputeKeyCollected();
    EXPECT_EQ(filled(), 2);
    // The second key came at 2 seconds and keeps the overlay until 5. This reads it at 4.5, when
    // the first key's time is long over, and the last check is at 5.1.
    StepSeconds(2.5f);
    EXPECT_TRUE(IsShown(overlay().root.get()));
    StepSeconds(0.6f);
    EXPECT_FALSE(IsShown(overlay().root.get()));
    EXPECT_EQ(Prefs::GetInt(kLastKeyLevel), 0) << "a key from the map leaves the board key's level";
}

TEST_F(ChestKeys, ThreeKeysOpenTheRoomOnTheWayHomeAndFewerGoStraightToTheMap) {
    for (const int held : {2, 3}) {
        Prefs::SetInt(kKeys, held);
        PlayAndStart(kOneMoveBoard);
        ASSERT_TRUE(PlayToWinScreen());
        // Taken before the room opens, because Camera::main gives the room's camera afterwards.
        const Ref<GameObject> sceneCamera = Camera::main()->gameObject();
        ui().ClickButtonHome();
        // Either ending stops the wait, so a room that opens with two keys fails the checks below
        // and does not run into the time limit.
        ASSERT_TRUE(StepUntil([] {
            return SceneManager::GetActiveScene().name == "MapMenu" ||
                   ChestRoomAdapter::Instance()->IsShown();
        }));
        if (held < 3) {
            EXPECT_EQ(SceneManager::GetActiveScene().name, "MapMenu");
            EXPECT_EQ(Prefs::GetInt(kKeys), 2) << "kept";
            continue;
        }
        EXPECT_EQ(Prefs::GetInt(kKeys), 0) << "spent as the room opens";
        const Camera* hallCamera = ChestRoomAdapter::Instance()->RoomCamera();
        EXPECT_EQ(Camera::main(), hallCamera) << "the scene's camera is off";
        EXPECT_FALSE(sceneCamera->activeSelf());
        // Declining closes the room, which turns the scene's camera on at once and then carries on
        // to the map.
        ChestRoomAdapter::Instance()->OnNoThanksClicked();
        EXPECT_TRUE(sceneCamera->activeSelf());
        ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "MapMenu"; }));
    }
}

/// The authored room with its chest count and its first reward changed.
std::string RoomFile(int chests, const std::string& firstReward) {
    std::string rewards = firstReward;
    // Seven more rewards follow the given one, which makes eight; with the best reward they fill
    // nine chests.
    for (int more = 1; more < 8; ++more) rewards += R"(, {"sprite": "Sprites/star", "amount": 5})";
    return Concat(R"({"keysMax": 3, "chestsMax": )", chests, R"(, "timeBetweenLoop": 2, "defaultRewards": [)",
                  rewards,
                  R"(], "defaultBestReward": {"IsSkin": true, "sprite": "Sprites/gift", "amount": 50}})");
}

TEST_F(ChestKeys, ARoomThatCannotOpenKeepsTheKeys) {
    // With board skins on, the best reward may be due in the eighth chest.
    temp.Write("ChestRoom.json", RoomFile(7, R"({"sprite": "Sprites/star", "amount": 5})"));
    // Must be on for seven chests to be refused, since the limit comes from the place of the board
    // skin.
    config.ShopRemoteConfig.IsBoardSkinEnabled = true;
    Prefs::SetInt(kKeys, 3);
    LoadMain();
    TakeError("ChestRoom.json: chestsMax is 7: with board skins");
    EXPECT_FALSE(ChestRoomAdapter::Instance());
    int closed = 0;
    // Without a room the callback still runs, so whoever waits for the room to close can go on. An
    // empty callback is accepted too.
    keys().TryOpenChestRoom([&] { ++closed; });
    keys().TryOpenChestRoom({});
    EXPECT_EQ(closed, 1);
    // The keys are spent only when a room opens, so all three are still there, and the scene's
    // camera has not been switched off.
    EXPECT_EQ(Prefs::GetInt(kKeys), 3);
    ASSERT_TRUE(GameObject::Find("Main Camera"));
    EXPECT_TRUE(GameObject::Find("Main Camera")->activeSelf());
}

TEST_F(ChestKeys, ABrokenRewardIsRefusedByFileAndField) {
    // Three kinds of bad reward: a picture that does not exist, a negative amount and a misspelt
    // field name. Each error must name the file and the place in it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sprite": "Sprites/nothing", "amount": 5})",
         "ChestRoom.json: defaultRewards[0].sprite: names no picture"},
        {R"({"sprite": "Sprites/star", "amount": -5})",
         "ChestRoom.json: defaultRewards[0].amount: expected at least 0"},
        {R"({"sprite": "Sprites/star", "amout": 5})", "ChestRoom.json: defaultRewards[0]"},
    };
    for (const auto& [reward, error] : cases) {
        // Starts the game afresh, so that each case reads its own file and not the room of the
        // case before.
        Relaunch();
        temp.Write("ChestRoom.json", RoomFile(9, reward));
        LoadMain();
        TakeError(error);
        EXPECT_FALSE(ChestRoomAdapter::Instance()) << reward;
    }
}

}  // namespace
}  // namespace test
