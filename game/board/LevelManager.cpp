/*
 * Chooses the super level to play, creates its boards one at a time and sets the move budget.
 * `Init` serves the main run and `InitForPacks` the level packs; both choose the super level,
 * create its first board, hand over the materials and then start the board, and both stop early
 * when there is no board. `AnimNextLevel` later swaps in the following board. The current super
 * level, board index and zone are shared state that the helpers read, so they must be set first.
 */
#include "game/board/LevelManager.h"

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "game/board/BoardPrefab.h"
#include "game/board/Controller.h"
#include "game/board/LevelPacksManager.h"
#include "game/boosters/PowerupManager.h"
#include "game/modes/CubeShooterManager.h"
#include "game/modes/SagaMapEventManager.h"
#include "game/root/GameBalancer.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/SoundManager.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

constexpr int kStarCubesOnStarLevels = 3;
constexpr float kBeforeNextBoardSeconds = 0.2f;
constexpr float kBeforeDropInSeconds = 0.85f;

/// The player's A/B group if the table has it, else the control group.
template <class T>
std::string GroupIn(const OrderedMap<T>& groups, const std::string& assigned) {
    // An unknown group falls back on the control group, which the tables must therefore contain:
    // callers dereference the lookup without a check.
    const bool applies = RemoteConfigLoader::DifficultySettingsConfig.IsEnabled && groups.Find(assigned);
    return applies ? assigned : GameSettings::kControlGroup;
}

const DifficultySettings& CurrentDifficulty() {
    const auto& groups = R::get->settings->difficultySettings;
    return *groups.Find(GroupIn(groups, RemoteConfigLoader::DifficultySettingsConfig.settingsName));
}

}  // namespace

void LevelManager::Init() {
    R& root = *R::get;
    Log::Info("Init du level manager");
    currentSuperLevelID = root.lastLevelFinished;
    scoreAtLevelBeginning = root.m_Bank;
    // Must come before the choice, which reads the lists refreshed here.
    RefreshLists();
    currentSuperLevel = ChooseSuperLevel();
    if (!CreateFirstBoard()) return;

    const bool isBoss = currentSuperLevel.isBoss;
    // With 5 levels per zone and 3 zones, level 17 gives 17 / 5 = 3, then 3 % 3 = 0, the first
    // zone again. The lower bound of 1 prevents a division by zero. A boss level leaves the zone
    // as it was.
    if (!isBoss)
        currentZoneID =
            currentSuperLevelID / std::max(levelsPerZone, 1) % static_cast<int>(listZoneColors.size());
    ApplyColorsAndMusic();
    CubeShooterManager::SaveLastLevelColors(level->levelMats);
    if (!isBoss && root.CurrentLevel() % root.settings->starsEveryXLevels == 0) {
        // Has to be set before the board starts, since its `Init` picks the star cubes and the
        // background by this count.
        level->amountOfStarCubes = kStarCubesOnStarLevels;
    }
    root.CurrentLevelRef = level;
    StartFirstBoard();

    // The cast assigns just the budget part of the manager and leaves its other fields alone.
    static_cast<MoveBudget&>(*this) = SagaBudget();
    for (const LevelTemplatePtr& board : currentSuperLevel.listLevels) {
        // The super level ends up as hard as its hardest board, or keeps its own value if that is
        // higher.
        currentSuperLevel.difficulty = std::max<float>(currentSuperLevel.difficulty, board->lvlDifficulty);
    }
}

void LevelManager::InitForPacks() {
    const LevelPacksManager& packs = *R::get->levelPacksManager;
    packs.EnsureCurrentLevelExists();
    currentPackID = ReloadSceneSettings::currentPackID;
    scoreAtLevelBeginning = R::get->m_Bank;
    currentSuperLevel =
        SuperLevel::Load(packs.GetSuperLevelData(currentPackID, ReloadSceneSettings::currentLevelID));
    if (!CreateFirstBoard()) return;

    const bool isBoss = currentSuperLevel.isBoss;
    if (!isBoss) currentZoneID = Random::Index(listZoneColors.size());
    ApplyColorsAndMusic();
    level->amountOfStarCubes = 0;
    StartFirstBoard();

    const float multiplier =
        isBoss ? packs.GetDifficultyBoss(currentPackID) : packs.GetDifficulty(currentPackID);
    static_cast<MoveBudget&>(*this) = MoveBudget::ForPackLevel(ThreeStarMoves(), isBoss, multiplier);
    Log::Info("MOVE 3 STARS : ", nbMoves3Star);
}

void LevelManager::RefreshLists() {
    const auto& groups = R::get->settings->levelsSettings;
    const std::string group = GroupIn(groups, RemoteConfigLoader::DifficultySettingsConfig.levels);
    Log::Info("Level config name : ", group);
    const LevelsSettings& lists = *groups.Find(group);

    const bool debugging = usingDebugLevels && Platform::Current().isEditor;
    const std::vector<SuperLevelData>& designed = debugging ? superLevelsDataDebug : lists.superLevelsData;
    // The list keeps its length and only its front is overwritten. With 100 entries and 80 new
    // ones, the first 80 are replaced and the last 20 stay.
    const std::size_t refreshed =
        std::min({superLevelsData.size(), lists.superLevelsData.size(), designed.size()});
    std::copy_n(designed.begin(), refreshed, superLevelsData.begin());
    Log::Info("superLevelsData init");

    // The pool can grow but not shrink: 30 new entries over a pool of 50 replace the first 30 and
    // leave the other 20 drawable.
    levelsPoolString->resize(std::max(levelsPoolString->size(), lists.levelsPoolString.size()));
    std::ranges::copy(lists.levelsPoolString, levelsPoolString->begin());
    bigLevelsPoolString = lists.bigLevelsPoolString;
}

SuperLevel LevelManager::ChooseSuperLevel() {
    SuperLevel chosen;
    if (currentSuperLevelID < std::ssize(superLevelsData)) {
        // `restartLevel` stays set here, for the start-of-level checks to see.
        chosen = SuperLevel::Load(superLevelsData[currentSuperLevelID]);
    } else {
        // The exchange clears the flag even when nothing is stored to replay, so one request leads
        // to one replay at most.
        const bool replay = std::exchange(R::restartLevel, false) && !R::restartLevelSL.listLevels.empty();
        chosen = replay ? R::restartLevelSL : DrawSuperLevel();
    }
    // Broken board files must not hold the player on a level that cannot be played.
    for (std::size_t tries = levelsPoolString->size(); chosen.listLevels.empty() && tries > 0; --tries) {
        // The pool's size bounds the tries. If every draw fails, the result stays empty and the
        // caller finds no board to create.
        chosen = DrawSuperLevel();
    }
    return chosen;
}

SuperLevel LevelManager::DrawSuperLevel() {
    auto& usable = ReloadSceneSettings::superLevelStringsUsableThisRound;
    if (!usable || usable->empty()) usable = levelsPoolString;
    const bool isBoss = CheckIfBossID(currentSuperLevelID);
    // An empty pool ends the draw for ordinary levels only; a boss draw goes on with the list of
    // big levels.
    if (!isBoss && usable->empty()) return {};

    // Counts from 1: with 100 designed levels, ID 100 is the first past them. When a designed
    // level failed to load, the number is zero or negative, as in 40 + 1 - 100 = -59.
    const int levelsPastDesigned = currentSuperLevelID + 1 - static_cast<int>(superLevelsData.size());
    const SuperLevelData drawn =
        DrawRandomSuperLevel(*usable, bigLevelsPoolString, isBoss, levelsPastDesigned, CurrentDifficulty());
    if (drawn.listLevels.empty()) Log::Error("rnd levels pool : drew no board");
    return SuperLevel::Load(drawn);
}

bool LevelManager::CreateFirstBoard() {
    // Stored before play starts, so a restart gets the same boards instead of a new draw.
    R::restartLevelSL = currentSuperLevel;
    currentLevelID = 0;
    // A board already placed under the manager takes precedence over the chosen super level, and
    // its own move count is then used.
    fakeLastLevel = !transform()->children().empty();
    if (fakeLastLevel) {
        level = transform()->children().front()->gameObject()->GetComponent<Level>();
    } else if (!currentSuperLevel.listLevels.empty()) {
        Log::Info(currentSuperLevelID);
        level = InstantiateBoard(*currentSuperLevel.listLevels.front(), transform());
    }
    return level != nullptr;
}

const std::vector<MaterialPtr>& LevelManager::BoardMaterials() const {
    return currentSuperLevel.isBoss ? listBossMats : listZoneColors[currentZoneID].listMats;
}

void LevelManager::ApplyColorsAndMusic() {
    level->levelMats = BoardMaterials();
    currentSuperLevel.isBoss ? SoundManager::get->FadeMusicToBoss() : SoundManager::get->FadeMusicToAmbient();
}

void LevelManager::StartFirstBoard() {
    level->Init();
    // Needs the cubes listed by `Init`. With a ratio of 0.5, 40 cubes and a minimum of 10, the
    // full combo is 20.
    totalComboMax = std::max(R::get->minFullCombo, R::get->maxFullComboRatio * level->listCubes.size());
}

int LevelManager::ThreeStarMoves() const {
    if (fakeLastLevel) return level->nbMoves3Star;
    int moves = 0;
    for (const LevelTemplatePtr& board : currentSuperLevel.listLevels) moves += board->nbMoves3Star;
    return moves;
}

MoveBudget LevelManager::SagaBudget() const {
    const bool isBoss = currentSuperLevel.isBoss;
    // Harder levels skip the difficulty multipliers altogether; boss levels do not take this path.
    if (!isBoss && SagaMapEventManager::IsHarderLevelActive())
        return MoveBudget::WithoutSpareMoves(ThreeStarMoves());

    // A copy, so that the balancer's multipliers do not change the shared settings.
    DifficultySettings difficulty = CurrentDifficulty();
    if (RemoteConfigLoader::AdaptedGame.IsEnabled) {
        const GameBalancer& balancer = *R::get->gameBalancer;
        difficulty.multiplierLevel1 = balancer.GetLevel1Multiplier();
        difficulty.multiplierLevel2 = balancer.GetLevel2Multiplier();
        difficulty.multiplierLevel3 = balancer.GetLevel3Multiplier();
    }
    return MoveBudget::ForLevel(ThreeStarMoves(), currentSuperLevelID, isBoss, difficulty);
}

bool LevelManager::CheckIfBossID(int ID) const {
    return IsBossLevel(superLevelsData, ID, R::get->settings->bigLevelsEveryXLevels);
}

Sequence LevelManager::AnimNextLevel() {
    level->BeforeNextLevel();
    co_await Wait(kBeforeNextBoardSeconds);

    const Level* cleared = level;
    // There must be a further board in the list, as the index is not checked. It is raised before
    // `Init`, whose choice of background depends on whether this is the first board.
    level = InstantiateBoard(*currentSuperLevel.listLevels[++currentLevelID], transform());
    level->levelMats = BoardMaterials();
    level->Init();
    // Follows `Init`, which lists the cubes to hide; they stay out of sight until the intro drops
    // them in.
    level->HideCubes();
    cleared->gameObject()->SetActive(false);
    // A board of another size has its edges elsewhere.
    R::get->ui->PlaceAnchors();

    if (RemoteConfigLoader::SubLevelAdsConfig.IsEnabled)
        co_await R::get->ShowAndWaitForInterstitial("FS_NextLevel");
    co_await Wait(kBeforeDropInSeconds);

    const int pattern = Random::Range(0, 3);
    const bool inverted = Random::Range(0, 2) == 0;
    if (pattern == 0) co_await level->ShowIntroCubesHorizontal(inverted);
    if (pattern == 1) co_await level->ShowIntroCubesVertical(inverted);
    if (pattern == 2) co_await level->ShowIntroCubesDiagonal(inverted);

    if (RemoteConfigLoader::BoostersConfig.IsEnabled) R::get->powerupManager->CheckPowerupCompatibility();
    // Reached after the awaited intro has finished, so play does not start while cubes are still
    // dropping.
    R::get->controls->StartGame();
}

}  // namespace game
