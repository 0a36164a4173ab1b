#pragma once

#include "game/root/BoardSkinData.h"

namespace game {

/// Which board skins the player owns.
struct BoardSkinSave {
    static constexpr char kSaveKey[] = "BoardSkinSaveKey";

    /// 1 for owned, 0 for not, by skin index.
    std::vector<int> m_SaveState;

    BoardSkinSave() = default;
    /// Only the first skin is owned.
    explicit BoardSkinSave(const std::vector<BoardSkinData>& skins);

    /// Makes a stored record fit the skins there are: those added since are not owned yet, those no longer
    /// listed are dropped, and the first is owned whatever was stored.
    void FitTo(const std::vector<BoardSkinData>& skins);

    bool IsBoardSkinUnlocked(int index) const;
    std::vector<int> GetLockedSkinIndexes() const;
    bool IsAnySkinLocked() const { return !GetLockedSkinIndexes().empty(); }
    /// Stores this record at once. A skin that does not exist is passed over.
    void UnlockSkin(int index);
    void Save() const;

    std::string ToJson() const;
};

void from_json(const JsonNode& node, BoardSkinSave& save);

}  // namespace game
