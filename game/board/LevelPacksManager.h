#pragma once

#include "game/root/GameSettings.h"

namespace game {

/// Indexes the level packs and rebuilds the player's progress from the stars stored for their levels.
/// Lookups by an ID that is not listed answer for the first pack.
class LevelPacksManager : public Component {
public:
    static constexpr int kNeverWon = -1;

    std::shared_ptr<GameSettings> settings;
    /// A pack's position here is its number.
    std::vector<LevelPackData> listPacksData;
    /// By pack ID: the stars earned on each of its levels.
    std::map<std::string, std::vector<int>> dicoPackState;

    void Init();

    /// "LastLevelFinished" counts pack levels while packs are on. The saga's own count waits under a key
    /// of its own meanwhile, so that switching packs off again finds the player where the saga was left.
    static void PutSagaProgressAside();
    /// Back from pack mode: the saga's count takes its place again.
    static void RestoreSagaProgress();

    const LevelPackData& GetPack(const std::string& packID) const {
        return listPacksData[GetPackNumber(packID)];
    }
    const SuperLevelData& GetSuperLevelData(const std::string& packID, int superLevelID) const;
    float GetDifficulty(const std::string& packID) const { return GetPack(packID).difficultyMultiplier; }
    float GetDifficultyBoss(const std::string& packID) const {
        return GetPack(packID).difficultyMultiplierBoss;
    }
    int GetPackNumber(const std::string& packID) const;
    int GetLevelNumber(const std::string& packID, int superLevelID) const;
    /// The level's name in analytics.
    std::string GetLevelID(const std::string& packID, int superLevelID) const;

    // Nothing to do: the root stores the stars of a win, and `Init` derives the progress from them.
    void SaveLevelScore(const std::string& /*packID*/, int /*superLevelID*/, int /*score*/) {}
    void CheckIfHighestLevelAndSave() {}

    /// Points the current pack and level at the start of the first pack if they name none that exists.
    void EnsureCurrentLevelExists() const;

    /// Whether the player has bought the pack; the first comes with the game.
    static bool IsUnlocked(const std::string& packID);
    /// After the last level of the current pack: points the current pack and level at the next pack bought,
    /// at its first level not yet won. False, changing nothing, when no pack after it is bought.
    bool GoOnToNextPack() const;
};

}  // namespace game
