#pragma once

#include "engine/assets/JsonNode.h"
#include "game/Prelude.h"

namespace game {

struct LocalizationRow {
    std::string key;
    /// One per language code of the sheet.
    std::vector<std::string> translations;

    /// Empty for a column that the row does not reach.
    std::string TextAt(std::size_t column) const {
        return column < translations.size() ? translations[column] : "";
    }
};

struct LocalizationSheet {
    std::string name;
    std::vector<std::string> languageCodes;
    std::vector<LocalizationRow> translationRows;
};

/// The authored translation table.
struct LocalizationData {
    static constexpr char kAssetPath[] = "LocData";

    int selectedSheetIndex = -1;
    std::vector<LocalizationSheet> sheetVersions;

    /// Null when none is selected.
    const LocalizationSheet* SelectedSheet() const;
};

void from_json(const JsonNode& node, LocalizationRow& row);
void from_json(const JsonNode& node, LocalizationSheet& sheet);
void from_json(const JsonNode& node, LocalizationData& data);

}  // namespace game
