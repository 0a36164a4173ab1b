/*
 * Reads the player's progress from Prefs into the root and writes changes back. ReadProgress runs
 * once as the root wakes and replaces damaged values with usable ones in memory, without rewriting
 * what is stored. After that most setters change the field and its key together. Two do not:
 * SetCubesCollected leaves the saving to SaveCubeCollectedPref, and a won level is stored by
 * BankWin while lastLevelFinished follows later, at the end of AnimWin.
 */
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "game/board/LevelManager.h"
#include "game/board/LevelPacksManager.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/rules/BoosterRules.h"
#include "game/rules/SkinUnlocks.h"

namespace game {
namespace {

constexpr char c_BoardSkinKey[] = "BoardSkinKey";
constexpr const char* c_BoardSkinSaveKey = BoardSkinSave::kSaveKey;
/// Beyond any player, and leaves room to count on without overflowing.
constexpr int kMostLevels = 1'000'000'000;

std::string SkinUnlockKey(int index) {
    return "ShopSkinUnlock" + std::to_string(index);
}

BoardSkinSave ReadBoardSkinSave(const GameSettings& settings) {
    if (Prefs::HasKey(c_BoardSkinSaveKey)) {
        Result<BoardSkinSave> stored = ParseJson<BoardSkinSave>(Prefs::GetString(c_BoardSkinSaveKey));
        // A save that cannot be parsed is logged and replaced by a new one in memory; the stored
        // text is not overwritten here.
        if (stored) {
            stored->FitTo(settings.boardSkins);
            return *stored;
        }
        Log::Error("Stored ", c_BoardSkinSaveKey, ": ", stored.error());
    }
    return BoardSkinSave(settings.boardSkins);
}

/// Levels are counted on from here, and numbered apart from other kinds by adding to them.
int ReadLevelCount(const char* key) {
    const int stored = Prefs::GetInt(key);
    if (stored >= 0 && stored <= kMostLevels) return stored;
    // A stored -3 plays on from 0, and 1,500,000,000 plays on from 1,000,000,000.
    const int used = stored < 0 ? 0 : kMostLevels;
    Log::Error("Stored ", key, " is ", stored, "; playing on from ", used);
    return used;
}

/// A balance is never below nothing, as it is never above what an int holds: a negative one is damage.
int ReadBalance(const char* key) {
    const int stored = Prefs::GetInt(key);
    if (stored >= 0) return stored;
    Log::Error("Stored ", key, " is ", stored, "; playing on from 0");
    return 0;
}

}  // namespace

void R::ReadProgress() {
    // Runs ahead of the reads below, so that they pick up whatever progress it puts back.
    if (!RemoteConfigLoader::LevelPack.IsEnabled) LevelPacksManager::RestoreSagaProgress();
    m_BoardSkinSave = ReadBoardSkinSave(*settings);
    // As with the cube skin, a skin the player cannot have is passed over and its key left as it is.
    const int boardSkin = Prefs::GetInt(c_BoardSkinKey);
    currentBoardSkin = m_BoardSkinSave.IsBoardSkinUnlocked(boardSkin) ? boardSkin : 0;
    lastLevelFinished = ReadLevelCount(keys::kLastLevelFinished);
    swipeLevel = ReadLevelCount(keys::kSwipeLevel);
    // Only a stored 1 means on; any other number means off.
    hasMusic = Prefs::GetInt(keys::kHasMusic) == 1;
    hasSfx = Prefs::GetInt(keys::kHasSfx) == 1;
    // Written into the shared settings object, not into a field of the root.
    settings->returnToMapAfterEveryLevel = Prefs::GetInt(keys::kDebugFlow) == 1;
    _cubesCollected = ReadBalance(keys::kCubesCollected);
    m_Bank = ReadBalance(keys::kBank);
    currency = ReadBalance(keys::kCurrency);

    const int skin = Prefs::GetInt(keys::kSkin);
    // Needs m_Bank, which is why the skin is read after the balances. A skin that is not earned
    // leaves currentSkin at 0.
    if (IsSkinEarned(skin, m_Bank, settings->unlockSkinEveryXStars, std::ssize(settings->skins)))
        currentSkin = skin;
}

void R::Update() {
    // In debug builds the B key unlocks a random board skin among those still locked.
    if (!Platform::Current().isDebugBuild || !Input::GetKeyDown(KeyOf('B'))) return;
    const std::vector<int> locked = m_BoardSkinSave.GetLockedSkinIndexes();
    // The list is tested first because there is no index to draw from an empty one.
    if (!locked.empty()) m_BoardSkinSave.UnlockSkin(locked[Random::Index(locked.size())]);
}

int R::PackLevelNumber() const {
    return levelPacksManager->GetLevelNumber(ReloadSceneSettings::currentPackID,
                                             ReloadSceneSettings::currentLevelID);
}

bool R::HasReachedPowerups() const {
    // Both branches give the index of the level being played, counted from 0. With 9 saga levels
    // finished the player is on the tenth, index 9; the tenth level of a pack has number 10 and
    // gives 9 too.
    const int levelIndex =
        RemoteConfigLoader::LevelPack.IsEnabled ? PackLevelNumber() - 1 : lastLevelFinished;
    return ShowsBoosters(levelIndex, settings->firstLevelWithPowerups);
}

// Changes field and key at once, unlike StoreWonLevel, which writes only the key.
void R::SetLastLevelFinished(int level) {
    lastLevelFinished = level;
    Prefs::SetInt(keys::kLastLevelFinished, level);
}

void R::AddStars(int value) {
    // A bank of 2,147,483,640 that is paid 10 stops at 2,147,483,647.
    m_Bank = SaturatingAdd(m_Bank, value);
    Prefs::SetInt(keys::kBank, m_Bank);
    // Raised after the field and the key are set, so listeners see the new balance.
    OnMoneyChanged.Invoke();
}

// The last two arguments have no effect here; the whole sum is added at once.
void R::AddCurrency(int value, bool /*animate*/, float /*delayBeforeAnimation*/) {
    Log::Info("CurrencyAmount: ", value);
    Log::Info("Currency: ", currency);
    currency = SaturatingAdd(currency, value);
    Log::Info("CurrencyAmount 2: ", value);
    Log::Info("Currency 2:", currency);
    Prefs::SetInt(keys::kCurrency, currency);
    OnCurrencyChanged.Invoke();
}

int R::WinStarReward() const {
    return WinPayout::StarReward(levelManager->currentSuperLevel.isBoss, levelManager->MovesLeft());
}

int R::CoinsForWin(int stars) const {
    return WinPayout::Coins(stars,
                            {settings->coinsWon1Star, settings->coinsWon2Star, settings->coinsWon3Star});
}

// Returns the new level count for AnimWin to apply, or nothing when the win does not count as a
// main level. Win calls this inside its own Prefs::Together, so the two blocks nest.
std::optional<int> R::BankWin(int stars) {
    // One transaction: a kill cannot keep the level and lose its stars, nor the reverse.
    std::optional<int> finished;
    Prefs::Together([&] {
        PayWinReward(stars);
        // An ordinary swipe win is paid but leaves the main level count as it was.
        if (mode == Mode::SORT || RemoteConfigLoader::BossSwipeConfig.IsEnabled)
            finished = StoreWonLevel(stars);
    });
    return finished;
}

void R::PayWinReward(int stars) {
    // Without coins `stars` plays no part in the pay: the sum comes from the moves left or from
    // the boss level.
    if (!RemoteConfigLoader::CoinSystem.IsEnabled) return AddStars(WinStarReward());
    AddCurrency(CoinsForWin(stars), false, 0);
    // Crowns go into the same bank as stars, so they too count towards the cube skins.
    AddStars(WinPayout::Crowns(stars));
}

// Returns the count instead of setting lastLevelFinished, because the win animation and its ad
// gate still need the old one.
int R::StoreWonLevel(int stars) {
    int finished = SaturatingAdd(lastLevelFinished, 1);
    if (RemoteConfigLoader::LevelPack.IsEnabled) {
        Log::Info("Score = ", stars);
        // Each pack level keeps its best score: with 2 stored, a win with 1 changes nothing and a
        // win with 3 replaces it.
        const std::string key =
            keys::StarsForLevel(ReloadSceneSettings::currentPackID, ReloadSceneSettings::currentLevelID);
        // A level never won reads as below any score, so that a win with no star is kept too.
        if (Prefs::GetInt(key, LevelPacksManager::kNeverWon) < stars) Prefs::SetInt(key, stars);
        Log::Info("Score Registred = ", Prefs::GetInt(key, LevelPacksManager::kNeverWon));
        // Replaying an earlier level must not take progress back: with 7 finished, winning level 3
        // keeps 7, and winning level 8 gives 8.
        finished = std::max(lastLevelFinished, PackLevelNumber());
    }
    Prefs::SetInt(keys::kLastLevelFinished, finished);
    return finished;
}

// In the sort and swipe modes the new value stays in memory until the board is won or the level is
// lost.
void R::SetCubesCollected(int value) {
    _cubesCollected = value;
    OnCubeCollectedChanged.Invoke();
}

void R::SaveCubeCollectedPref() {
    Prefs::SetInt(keys::kCubesCollected, _cubesCollected);
}

void R::SetCurrentSkin(int index) {
    Log::Info("New skin index: ", index);
    currentSkin = index;
    Prefs::SetInt(keys::kSkin, index);
}

void R::UnlockSkin(int index) {
    Prefs::SetInt(SkinUnlockKey(index), 1);
}

bool R::IsSkinUnlocked(int index) const {
    // The stored unlock matters only while skins are unlocked by video; with that off, every index
    // counts as unlocked. Skin 0 needs no unlock in either case.
    return !RemoteConfigLoader::ShopRemoteConfig.RVToUnlock || index == 0 ||
           Prefs::GetInt(SkinUnlockKey(index)) == 1;
}

bool R::GetAmountOfStarsToUnlockNextSkin(int& amount, int& skinID) const {
    const int step = settings->unlockSkinEveryXStars;
    const std::optional<NextSkin> next = NextSkinToUnlock(m_Bank, step, std::ssize(settings->skins));
    // Both outputs are set even when the result is false: the amount is then 0 and the ID is one
    // past the skin that the bank has reached.
    skinID = next ? next->skinID : SkinReachedByBank(m_Bank, step) + 1;
    amount = next ? next->starsMissing : 0;
    return next.has_value();
}

// Does not check that the skin is unlocked; ReadProgress does so on the next waking and falls back
// to 0.
void R::SetCurrentBoardSkin(int index) {
    currentBoardSkin = index;
    Prefs::SetInt(c_BoardSkinKey, index);
}

void R::SaveBoardSkins() {
    m_BoardSkinSave.Save();
}

void R::ResetPlayerPrefs() {
    // Clears the store only. The fields already loaded keep their values, and a later save writes
    // them back.
    Prefs::DeleteAll();
}

}  // namespace game
