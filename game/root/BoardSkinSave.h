#pragma once

#include "game/root/BoardSkinData.h"

namespace game {

/// Which board skins the player owns. A skin added after the record was stored counts as locked.
struct BoardSkinSave {
    /// 1 for owned, 0 for not, by skin index.
    std::vector<int> m_SaveState;

    BoardSkinSave() = default;
    /// Only the first skin is owned.
    explicit BoardSkinSave(const std::vector<BoardSkinData>& skins);

    bool IsBoardSkinUnlocked(int index) const;
    std::vector<int> GetLockedSkinIndexes() const;
    bool IsAnySkinLocked() const { return !GetLockedSkinIndexes().empty(); }
    /// Also has the root store its record.
    void UnlockSkin(int index);

    std::string ToJson() const;
};

void from_json(const JsonNode& node, BoardSkinSave& save);

}  // namespace game
