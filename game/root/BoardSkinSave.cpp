/*
 * Keeps one ownership flag per skin and writes the whole record to Prefs as JSON. A skin is known
 * only by its position in the list, so reordering the list would pass ownership to a different
 * skin, while adding at the end is harmless.
 */
#include "game/root/BoardSkinSave.h"

#include "engine/store/Prefs.h"

namespace game {

BoardSkinSave::BoardSkinSave(const std::vector<BoardSkinData>& skins) : m_SaveState(skins.size(), 0) {
    if (!skins.empty()) m_SaveState[0] = 1;
}

void BoardSkinSave::FitTo(const std::vector<BoardSkinData>& skins) {
    // Flags of indexes that remain are kept: 1, 0, 1 fitted to five skins becomes 1, 0, 1, 0, 0.
    m_SaveState.resize(skins.size(), 0);
    if (!skins.empty()) m_SaveState[0] = 1;
}

bool BoardSkinSave::IsBoardSkinUnlocked(int index) const {
    return index >= 0 && index < std::ssize(m_SaveState) && m_SaveState[index] > 0;
}

std::vector<int> BoardSkinSave::GetLockedSkinIndexes() const {
    std::vector<int> locked;
    for (int index = 0; index < std::ssize(m_SaveState); ++index) {
        if (!IsBoardSkinUnlocked(index)) locked.push_back(index);
    }
    return locked;
}

void BoardSkinSave::UnlockSkin(int index) {
    if (index < 0 || index >= std::ssize(m_SaveState)) return;
    m_SaveState[index] = 1;
    Save();
}

void BoardSkinSave::Save() const {
    Prefs::SetString(kSaveKey, ToJson());
}

std::string BoardSkinSave::ToJson() const {
    std::string entries;
    // The comma goes before every entry but the first, so an empty record still gives a valid
    // empty array.
    for (const int state : m_SaveState) entries += Concat(entries.empty() ? "" : ",", state);
    return R"({"m_SaveState":[)" + entries + "]}";
}

void from_json(const JsonNode& node, BoardSkinSave& save) {
    node.Read("m_SaveState", save.m_SaveState);
}

}  // namespace game
