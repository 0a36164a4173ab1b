/*
 * Reads the translation table from JSON and picks the sheet in use.
 */
#include "game/root/LocalizationData.h"

namespace game {

const LocalizationSheet* LocalizationData::SelectedSheet() const {
    // Negative values must go first: converted to size_t, -1 would become huge and select the last
    // sheet. An index of 7 with three sheets gives sheet 2.
    if (selectedSheetIndex < 0 || sheetVersions.empty()) return nullptr;
    return &sheetVersions[std::min<std::size_t>(selectedSheetIndex, sheetVersions.size() - 1)];
}

void from_json(const JsonNode& node, LocalizationRow& row) {
    node.Read("key", row.key);
    node.Read("translations", row.translations);
}

void from_json(const JsonNode& node, LocalizationSheet& sheet) {
    node.Read("name", sheet.name);
    node.Read("languageCodes", sheet.languageCodes);
    node.Read("translationRows", sheet.translationRows);
}

void from_json(const JsonNode& node, LocalizationData& data) {
    node.Read("selectedSheetIndex", data.selectedSheetIndex);
    node.Read("sheetVersions", data.sheetVersions);
}

}  // namespace game
