#include <algorithm>
#include <filesystem>

#include "game/meta/Chest.h"
#include "game/meta/ChestArea.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/meta/ChestRoomView.h"
#include "game/meta/IAPShop.h"
#include "game/meta/KeyArea.h"
#include "game/meta/LivesManager.h"
#include "game/meta/PackPurchaseButton.h"
#include "game/meta/PopupNewBoard.h"
#include "game/meta/SkinItem.h"
#include "game/meta/SkinMenu.h"
#include "game/meta/SkinTab.h"
#include "game/modes/Calmora3DElement.h"
#include "game/modes/Calmora3DHandler.h"
#include "game/modes/CalmoraElementButton.h"
#include "game/modes/CalmoraPopupMenu.h"
#include "game/modes/CalmoraSave.h"
#include "game/modes/CalmoraScreen.h"
#include "game/modes/CalmoraSelectionMenu.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/screens/LevelPackButton.h"
#include "game/screens/LevelPackButtonsMenu.h"
#include "tests/game/modes/CubeShooterTest.h"
#include "tests/game/screens/MapSceneTest.h"
#include "tests/support/StoreFile.h"
#include "tests/support/SwipeMissionArt.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Outcome = sdk::ScriptedAdPolicy::Outcome;
using Stored = std::map<std::string, std::string>;

class KilledAfterAnyWrite;

/// A flow of the game that stores progress, played from its start to its end.
struct Flow {
    const char* name;
    /// The keys that hold the flow's changes; a '*' at either end stands for any beginning or ending.
    std::vector<std::string> keys;
    /// Sets the game up, calls `Begin` where the flow starts and `Whole` after each change it makes.
    void (KilledAfterAnyWrite::*play)();
    /// After a relaunch on what a kill left, with the flow's first `changes` stored: takes what the game
    /// offers again, and checks it.
    void (KilledAfterAnyWrite::*relaunched)(int changes) = nullptr;
    /// For a flow whose changes overlap in time: what is wrong with what a kill left. Without it, a kill
    /// must leave the keys as they were before the flow or after one of its changes, in their order.
    std::string (KilledAfterAnyWrite::*wrong)(const Stored& left) const = nullptr;
};

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}

/// Plays a flow with a copy of the store taken after each of its commits, which is what a kill right after
/// that write leaves; then relaunches the game on each copy in turn.
class KilledAfterAnyWrite : public MapSceneTest, public testing::WithParamInterface<Flow> {
public:
    void SetUp() override {
        storeFile = file;
        Prefs::Open(file);
    }
    void TearDown() override {
        Prefs::WatchCommits({});
        MapSceneTest::TearDown();
    }

    /// The flow starts: from here each commit leaves a copy of the store.
    void Begin() {
        Whole();
        Prefs::WatchCommits([this] {
            kills.push_back(temp.path() / Concat("killed", kills.size(), ".sqlite"));
            CopyStore(file, kills.back());
        });
    }
    /// A change of the flow is complete.
    void Whole() { wholes.push_back(Watched(ReadStore(file))); }
    Stored Watched(const Stored& all) const {
        Stored watched;
        for (const auto& [key, value] : all) {
            const bool named = std::ranges::any_of(GetParam().keys, [&key](const std::string& name) {
                if (name.ends_with('*')) return key.starts_with(name.substr(0, name.size() - 1));
                if (name.starts_with('*')) return key.ends_with(name.substr(1));
                return key == name;
            });
            if (named) watched[key] = value;
        }
        return watched;
    }
    static int Int(const Stored& left, const std::string& key) {
        const auto found = left.find(key);
        return found == left.end() ? 0 : std::stoi(found->second);
    }

    // The saga, a pack and the swipe mode: a win, and the level or mission it leads to.
    void PlaySagaWin() {
        Prefs::SetInt("LastLevelFinished", 11);
        Prefs::SetInt("Bank", 40);
        Play(kOneMoveBoard);
        Begin();
        ASSERT_TRUE(PlayToWinScreen());
    }
    void AfterSagaWin(int changes) {
        LoadMain();
        EXPECT_EQ(ui().levelText->text, changes > 0 ? "Level 13" : "Level 12");
    }
    void PlayPackWin() {
        config.LevelPack.IsEnabled = true;
        config.CoinSystem.IsEnabled = true;
        ReloadSceneSettings::currentPackID = settings->levelPacks[0].ID;
        ReloadSceneSettings::currentLevelID = 3;
        Play(kOneMoveBoard);
        Begin();
        ASSERT_TRUE(PlayToWinScreen());
    }
    void PlaySwipeWin() {
        RemoteConfigLoader::Use(config);
        LoadScene("MainSwipe");
        Begin();
        ASSERT_TRUE(PlaySwipesUntil(*this, [] { return root().won; }));
        ASSERT_TRUE(StepUntilShown(ui().menuWin));
    }
    void AfterSwipeWin(int changes) {
        RemoteConfigLoader::Use(config);
        LoadScene("MainSwipe");
        EXPECT_EQ(board().gameObject()->name, changes > 0 ? "S02" : "S01");
    }

    // The paint mode: an element bought, a colour chosen, and the colour that a video pays for.
    void PlayPaint() {
        config.CalmoraConfig.IsEnabled = true;
        CalmoraSave::SetTutorialDone(true);
        CalmoraSave::SetPaintCollected(100);
        OpenMap(30);
        CalmoraScreen& screen = *menu().calmoraScreen;
        screen.Show();
        Step();
        Begin();
        Calmora3DElement& element = *Calmora3DHandler::Instance()->Elements.at(0);
        element.Button->OnUnlock();
        screen.PopupMenu->OnButtonClicked();
        Step();
        Whole();
        screen.SelectionMenu->OnColorClicked(1);
        Whole();
        ads.outcome = Outcome::Watch;
        screen.SelectionMenu->OnColorClicked(2);
        Step();
        ASSERT_EQ(CalmoraSave::GetSelectedColor(0), 2);
    }

    // The shop: a pack paid in coins, then one paid with a video.
    void PlayShopPacks() {
        config.CoinSystem.IsEnabled = true;
        config.PermanentBoosters.IsEnabled = true;
        Prefs::SetInt("Currency", 400);
        OpenMap(5);
        Begin();
        Pack("Bombs").PayWithCoins();
        Whole();
        ads.outcome = Outcome::Watch;
        Pack("MovesForVideo").OnClickRVButton();
        StepSeconds(1);
        ASSERT_EQ(Prefs::GetInt("Currency"), 400 - Pack("Bombs").packCoinPrice +
                                                 Pack("Bombs").currencyAmount +
                                                 Pack("MovesForVideo").currencyAmount);
    }
    static PackPurchaseButton& Pack(const std::string& name) {
        for (const Ref<PackPurchaseButton>& button : IAPShop::instance->buttons) {
            if (button->packName == name) return *button;
        }
        ADD_FAILURE() << "no pack " << name;
        return *IAPShop::instance->buttons.front();
    }

    // A level pack bought with coins on the map.
    void PlayPackUnlock() {
        config.LevelPack.IsEnabled = true;
        config.CoinSystem.IsEnabled = true;
        Prefs::SetInt("Currency", 1000);
        OpenMap(0);
        LevelPackButton& locked = *menu().levelPacksMenu->levelPacksItemsUI.at(1);
        ASSERT_FALSE(locked.isUnlocked);
        Begin();
        Tap(Vec2(locked.transform()->position()));
        StepSeconds(0.5f);
        ASSERT_TRUE(Tap("UnlockPackOk"));
        StepSeconds(0.6f);
        ASSERT_TRUE(locked.isUnlocked);
    }

    // The cube shooter: a storey filled shot by shot, with the cubes it takes exactly.
    void PlayShooter() {
        Prefs::SetInt("Bank", 0);
        Prefs::SetInt("LastLevelFinished", 20);
        config.CubeShooterConfig.IsEnabled = true;
        config.CubeShooterConfig.IsFilling = true;
        RemoteConfigLoader::Use(config);
        LoadScene("CubeShooter");
        Step();
        // Few cubes a block keep the storey short.
        CubeShooterManager& shooter = *CubeShooterManager::Instance();
        shooter.CubeNeededPerElement = cubesPerBlock;
        storeyBlocks = static_cast<int>(shooter.currentPattern()->destinations().size());
        storeyCubes = storeyBlocks * cubesPerBlock;
        Prefs::SetInt("CubesCollected", storeyCubes);
        root().SetCubesCollected(storeyCubes);
        Step();
        Begin();
        Press(Screen::size() / 2.0f);
        StepUntil([] { return root().cubesCollected() == 0; });
        Release();
        StepSeconds(4);
        ASSERT_EQ(CubeShooterSave::PatternsCompleted(), 1);
    }
    /// Every cube is held, in a block or in the storey filled; every full block and storey is paid.
    std::string WrongInTheTower(const Stored& left) const {
        const int storeys = Int(left, "CSPatternCompleted");
        int filled = 0, fullBlocks = storeys * storeyBlocks;
        for (const auto& [key, value] : left) {
            if (!key.starts_with("CSCurrent") || !key.ends_with("Progress")) continue;
            filled += std::stoi(value);
            fullBlocks += storeys == 0 && std::stoi(value) >= cubesPerBlock;
        }
        const int cubes = Int(left, "CubesCollected") + filled + storeys * storeyCubes;
        const int bank = Int(left, "Bank") - storeys * kStoreyStars;
        if (cubes != storeyCubes) return Concat(storeyCubes - cubes, " cubes are lost");
        if (bank < fullBlocks || bank > 3 * fullBlocks)
            return Concat(bank, " stars for ", fullBlocks, " full blocks");
        return "";
    }

    // The chest room: opened with three keys, each of its chests paid, and declined for want of keys.
    void PlayChestRoom() {
        config.ChestRoomConfig.IsEnabled = true;
        config.ShopRemoteConfig.IsBoardSkinEnabled = true;
        Prefs::SetInt(ChestRoomKeysManager::TotalCollectedKey, 3);
        Play(kOneMoveBoard);
        Step();
        Begin();
        ChestRoomKeysManager::Instance()->TryOpenChestRoom({});
        Step();
        Whole();
        ChestRoomAdapter& room = *ChestRoomAdapter::Instance();
        for (const int index : {4, 0, 8}) {
            Chest& chest = *room.chestRoomView->chestArea->chests.at(index);
            Tap(Vec2(chest.transform()->position()));
            ASSERT_TRUE(StepUntil([&chest] { return chest.HasPaid(); })) << index;
            Whole();
            if (IsShown(ui().PopupNewBoard.get())) {
                StepSeconds(1);
                ASSERT_TRUE(Tap("BoardOkButton"));
            }
        }
        ASSERT_TRUE(StepUntilShown(room.noThanksButton.get()));
        room.OnNoThanksClicked();
        ASSERT_FALSE(room.IsShown());
    }
    /// The keys of the chests left unpaid are held again, and three of them open the room again.
    void AfterChestRoom(int changes) {
        Play(kOneMoveBoard);
        const int paid = std::clamp(changes - 1, 0, 3);
        EXPECT_EQ(Prefs::GetInt(ChestRoomKeysManager::TotalCollectedKey), 3 - paid);
        EXPECT_EQ(ChestRoomKeysManager::KeysInTheRoom(), 0);
        ChestRoomKeysManager::Instance()->TryOpenChestRoom({});
        EXPECT_EQ(ChestRoomAdapter::Instance()->IsShown(), paid == 0);
    }

    // A cube skin unlocked by a video on the skin page, and worn.
    void PlaySkinUnlock() {
        config.ShopRemoteConfig.RVToUnlock = true;
        ads.outcome = Outcome::Watch;
        Prefs::SetInt("Bank", 100);
        OpenMap(5);
        ASSERT_TRUE(Tap("Tab1"));
        StepSeconds(0.5f);
        const SkinItem& item = *menu().skins->m_CubeSkin->ItemOf(1);
        ASSERT_TRUE(IsShown(item.buttonUnlock));
        Begin();
        Tap(Vec2(item.buttonUnlock->transform()->position()));
        Step();
        ASSERT_EQ(root().currentSkin, 1);
    }

    // A life spent, and refilled by the clock.
    void PlayLives() {
        config.LivesSystemConfig.IsEnabled = true;
        LoadMain();
        LivesManager::get->GetLives();
        Begin();
        clock.utc += std::chrono::minutes(10);
        LivesManager::get->LoseLife();
        Whole();
        clock.utc += std::chrono::minutes(30);
        ASSERT_EQ(LivesManager::get->GetLives(), 5);
    }

    // The first launch on an empty store, which stores the player's first values.
    void PlayFirstLaunch() {
        Begin();
        LoadScene("Boot");
        ASSERT_TRUE(StepUntil([] { return R::get != nullptr; }));
    }
    void AfterFirstLaunch(int) {
        LoadScene("Boot");
        ASSERT_TRUE(StepUntil([] { return R::get != nullptr; }));
        EXPECT_EQ(std::pair(Prefs::GetInt("HasMusic"), Prefs::GetString("Username")),
                  std::pair(1, std::string("YOU")));
    }

    static constexpr int kStoreyStars = 10;
    fs::path file = temp.path() / "data/prefs.sqlite";
    /// What the watched keys hold before the flow and after each of its changes.
    std::vector<Stored> wholes;
    /// A copy of the store after each commit of the flow.
    std::vector<fs::path> kills;
    int storeyBlocks = 0, storeyCubes = 0, cubesPerBlock = 2;
};

using T = KilledAfterAnyWrite;
const std::vector<std::string> kWin = {"LastLevelFinished", "Bank", "Currency", "CubesCollected"};
const std::vector<std::string> kPaint = {"ZORVEX_PAINT_COUNT", "ZORVEX_PAINT_UNLOCKED*",
                                         "ZORVEX_PAINT_RV_UNLOCKED*", "ZORVEX_SELECTED_COLOR*"};
const std::vector<std::string> kStock = {"Currency", "PowerupBombAmount", "PowerupColorAmount",
                                         "PowerupMovesAmount"};

const Flow kFlows[] = {
    {"SagaWin", kWin, &T::PlaySagaWin, &T::AfterSagaWin},
    {"PackWin",
     {"StarsForLevel-*", "LastLevelFinished", "Bank", "Currency", "CubesCollected"},
     &T::PlayPackWin},
    {"SwipeWin", {"SwipeLevel", "Bank", "Currency", "CubesCollected"}, &T::PlaySwipeWin, &T::AfterSwipeWin},
    {"PaintAndColours", kPaint, &T::PlayPaint},
    {"ShopPacks", kStock, &T::PlayShopPacks},
    {"PackUnlock", {"Currency", "*Unlocked", "TutoPackLevel"}, &T::PlayPackUnlock},
    {"ShooterStorey", {"CS*", "CubesCollected", "Bank"}, &T::PlayShooter, nullptr, &T::WrongInTheTower},
    {"ChestRoom",
     {ChestRoomKeysManager::TotalCollectedKey, ChestRoomKeysManager::KeysInTheRoomKey, "Bank",
      "BoardSkinSaveKey"},
     &T::PlayChestRoom,
     &T::AfterChestRoom},
    {"SkinUnlock", {"ShopSkinUnlock*", "Skin"}, &T::PlaySkinUnlock},
    {"Lives", {"LivesWhenLastChecked", "TimeNextLifeShouldReturn"}, &T::PlayLives},
    {"FirstLaunch",
     {"HasInit", "HasTilt", "HasHaptic", "HasMusic", "HasSFX", "Username", "Skin", "Bank", "Currency"},
     &T::PlayFirstLaunch,
     &T::AfterFirstLaunch},
};

TEST_P(KilledAfterAnyWrite, LeavesEachChangeWholeOrNoneAndOffersAgainWhatWasOwed) {
    const Flow& flow = GetParam();
    (this->*flow.play)();
    Prefs::WatchCommits({});
    Whole();
    ASSERT_FALSE(kills.empty()) << "the flow stores nothing";
    std::size_t reached = 0;
    std::vector<std::string> split;
    for (std::size_t kill = 0; kill < kills.size(); ++kill) {
        SCOPED_TRACE(Concat("killed after write ", kill + 1, " of ", kills.size()));
        const Stored left = Watched(ReadStore(kills[kill]));
        const std::string wrong = flow.wrong ? (this->*flow.wrong)(left) : "";
        const auto found =
            std::find(wholes.begin() + static_cast<std::ptrdiff_t>(reached), wholes.end(), left);
        if (!wrong.empty() || (!flow.wrong && found == wholes.end())) {
            split.push_back(Concat("after write ", kill + 1, ": ", wrong, " ", testing::PrintToString(left)));
        } else if (!flow.wrong) {
            reached = found - wholes.begin();
        }
        Prefs::Close();
        for (const char* journal : {"", "-wal", "-shm"}) fs::remove(file.string() + journal);
        fs::copy_file(kills[kill], file);
        Relaunch();
        if (flow.relaunched) (this->*flow.relaunched)(static_cast<int>(reached));
    }
    EXPECT_EQ(split.size(), 0u) << " of " << kills.size() << " kills split a change, the first "
                                << split.front()
                                << "\nwhole, the states before, between and after the changes: "
                                << (flow.wrong ? "(a rule)" : testing::PrintToString(wholes));
    RecordProperty("kills", static_cast<int>(kills.size()));
}

INSTANTIATE_TEST_SUITE_P(EveryFlow, KilledAfterAnyWrite, testing::ValuesIn(kFlows),
                         [](const testing::TestParamInfo<Flow>& flow) {
                             return std::string(flow.param.name);
                         });

}  // namespace
}  // namespace test
