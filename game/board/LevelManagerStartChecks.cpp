#include "engine/core/Saturating.h"
#include "engine/store/Prefs.h"
#include "game/board/LevelManager.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

constexpr char kLevelsSinceOfferKey[] = "LevelsBeforePackPopup";
constexpr int kLevelsBetweenOffers = 4;
constexpr float kDifficultyThatWarrantsAnOffer = 6;

bool Mentions(const std::string& name, std::string_view part) {
    return name.find(part) != name.npos;
}

}  // namespace

bool LevelManager::CheckForPackPurchasePopup() {
    const R& root = *R::get;
    if (!RemoteConfigLoader::PermanentBoosters.IsEnabled) return false;
    if (root.lastLevelFinished <= root.settings->firstLevelWithPowerups) return false;

    const int levelsSinceOffer = Prefs::GetInt(kLevelsSinceOfferKey);
    const bool due = levelsSinceOffer > kLevelsBetweenOffers ||
                     currentSuperLevel.difficulty >= kDifficultyThatWarrantsAnOffer || R::restartLevel;
    Prefs::SetInt(kLevelsSinceOfferKey, due ? 0 : SaturatingAdd(levelsSinceOffer, 1));
    // Only an offer that is on screen stands in for the tutorials.
    RWBoostersPopup* offer = root.ui->startLevelPowerupPopup;
    if (!due || !offer) return false;
    offer->Show("", true);
    return true;
}

/// On the designed level that introduces a mechanic, and again whenever a level that has it is retried.
bool LevelManager::IsTutoDue(const char* nameMarker, const std::string& firstBoard) const {
    const auto isMarked = [&](const LevelTemplatePtr& board) { return Mentions(board->name, nameMarker); };
    if (R::restartLevel && std::ranges::any_of(currentSuperLevel.listLevels, isMarked)) return true;
    return currentSuperLevelID < std::ssize(superLevelsData) &&
           std::ranges::count(superLevelsData[currentSuperLevelID].listLevels, firstBoard) > 0;
}

/// A pack has no designed entry to look the board up in, so the live board's own name tells.
bool LevelManager::IsMetInPack(const std::string& firstBoard) const {
    return RemoteConfigLoader::LevelPack.IsEnabled && Mentions(level->gameObject()->name, firstBoard);
}

void LevelManager::CheckForIceTuto() {
    const std::string& firstBoard = R::get->settings->levelFirstIceCube;
    if (IsMetInPack(firstBoard) || IsTutoDue("ICE", firstBoard)) R::get->ui->ShowTutoIceCube();
}

void LevelManager::CheckForCountdownTuto() {
    const std::string& firstBoard = R::get->settings->levelFirstCountdownCube;
    if (IsMetInPack(firstBoard) || IsTutoDue("CD", firstBoard)) R::get->ui->ShowTutoCountdown();
}

void LevelManager::CheckForBoosterTuto() {
    const R& root = *R::get;
    if (!RemoteConfigLoader::BoostersConfig.IsEnabled || !root.HasReachedPowerups()) return;
    if (Prefs::GetInt(keys::kTutoBoosterShown) != 0) return;
    root.ui->ShowTutoBooster();
    Prefs::SetInt(keys::kTutoBoosterShown, 1);
}

}  // namespace game
