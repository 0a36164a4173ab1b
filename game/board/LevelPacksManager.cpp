/*
 * Turns the stars stored for each pack level into progress in memory, and answers lookups of packs
 * and levels from it. Init has to run first, as it fills the pack list and the star table that the
 * other lookups and GoOnToNextPack read. The current pack and level are kept in
 * ReloadSceneSettings, and the methods that move the player on write there directly.
 */
#include "game/board/LevelPacksManager.h"

#include "engine/store/Prefs.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/rules/LevelNumbers.h"
#include "game/rules/PackRules.h"

namespace game {

void LevelPacksManager::Init() {
    // Has to come before SetLastLevelFinished below, while the stored count is still the saga's.
    PutSagaProgressAside();
    listPacksData = settings->levelPacks;
    // The loop appends, so a second Init would otherwise list each level's stars twice.
    dicoPackState.clear();

    int finished = 0;
    for (const LevelPackData& pack : listPacksData) {
        for (int i = 0; i < std::ssize(pack.listSuperLevels); ++i) {
            const int stars = Prefs::GetInt(keys::StarsForLevel(pack.ID, i), kNeverWon);
            dicoPackState[pack.ID].push_back(stars);
            // Zero stars still counts as won. The last won level in list order decides, not the
            // number of wins: with levels 0 and 2 won and 1 not, the result is level 2's number
            // plus one.
            if (stars >= 0) finished = GetLevelNumber(pack.ID, i) + 1;
            Log::Info("i = ", GetPackNumber(pack.ID), " j = ", i);
        }
    }
    R::get->SetLastLevelFinished(finished);
}

void LevelPacksManager::PutSagaProgressAside() {
    // Once a saga count is put aside it is kept, because on later runs the stored count is already
    // that of the packs.
    if (!Prefs::HasKey(keys::kSagaLevelFinished))
        Prefs::SetInt(keys::kSagaLevelFinished, Prefs::GetInt(keys::kLastLevelFinished));
}

void LevelPacksManager::RestoreSagaProgress() {
    if (!Prefs::HasKey(keys::kSagaLevelFinished)) return;
    // Both changes belong together: the deleted key is what lets the next switch to packs put a
    // fresh saga count aside.
    Prefs::Together([] {
        Prefs::SetInt(keys::kLastLevelFinished, Prefs::GetInt(keys::kSagaLevelFinished));
        Prefs::DeleteKey(keys::kSagaLevelFinished);
    });
}

const SuperLevelData& LevelPacksManager::GetSuperLevelData(const std::string& packID,
                                                           int superLevelID) const {
    return GetPack(packID).listSuperLevels[superLevelID];
}

int LevelPacksManager::GetPackNumber(const std::string& packID) const {
    const auto found = std::ranges::find(listPacksData, packID, &LevelPackData::ID);
    // GetPack uses this as an index, so the pack list must not be empty.
    return found == listPacksData.end() ? 0 : static_cast<int>(found - listPacksData.begin());
}

int LevelPacksManager::GetLevelNumber(const std::string& packID, int superLevelID) const {
    return game::PackLevelNumber(GetPackNumber(packID), superLevelID);
}

std::string LevelPacksManager::GetLevelID(const std::string& packID, int superLevelID) const {
    return PackLevelName(GetPack(packID).ID, superLevelID);
}

void LevelPacksManager::EnsureCurrentLevelExists() const {
    std::string& packID = ReloadSceneSettings::currentPackID;
    int& levelID = ReloadSceneSettings::currentLevelID;
    const LevelPackData& pack = GetPack(packID);
    // GetPack answers an unknown ID with the first pack, so comparing the IDs is what exposes the
    // fallback.
    if (pack.ID == packID && levelID >= 0 && levelID < std::ssize(pack.listSuperLevels)) return;
    Log::Warning("There is no level ", levelID, " in a pack \"", packID, "\"; playing the first pack");
    packID = listPacksData.front().ID;
    levelID = 0;
}

bool LevelPacksManager::IsUnlocked(const std::string& packID) {
    return Prefs::GetInt(keys::PackUnlocked(packID)) == 1;
}

bool LevelPacksManager::GoOnToNextPack() const {
    // Built in the order of listPacksData, so the index PackAfter returns fits that list.
    std::vector<bool> bought;
    for (const LevelPackData& pack : listPacksData) bought.push_back(IsUnlocked(pack.ID));
    const std::optional<int> next = PackAfter(GetPackNumber(ReloadSceneSettings::currentPackID), bought);
    if (!next) return false;
    const LevelPackData& pack = listPacksData[*next];
    const auto stars = dicoPackState.find(pack.ID);
    ReloadSceneSettings::currentPackID = pack.ID;
    // A pack without levels never got an entry in the star table, hence the start at level 0.
    ReloadSceneSettings::currentLevelID = stars == dicoPackState.end() ? 0 : FirstLevelToPlay(stars->second);
    return true;
}

}  // namespace game
