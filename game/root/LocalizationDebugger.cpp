/*
 * Changes the forced language or the text mode on a key press, then has all translators refresh.
 */
#include "game/root/LocalizationDebugger.h"

#include "engine/input/Input.h"
#include "game/root/Localization.h"

namespace game {
namespace {

constexpr Key _debugKeyForNextLanguage = KeyOf('L');
constexpr Key _debugKeyForLongestStringMode = KeyOf('O');

}  // namespace

void LocalizationDebugger::Update() {
    if (Input::GetKeyDown(_debugKeyForNextLanguage) && !Localization::LanguageCodes().empty()) {
        const std::vector<std::string>& codes = Localization::LanguageCodes();
        // Longest-text mode overrides the language in GetTranslation, so the new language would
        // not show while it is on.
        longestStringModeEnabled = false;
        // Starting from -1, the first press selects code 0; the last code wraps round to 0.
        _forcedIndex = (_forcedIndex + 1) % static_cast<int>(codes.size());
        Localization::forcedLanguage = codes[_forcedIndex];
        Localization::TranslateAll();
    }
    if (Input::GetKeyDown(_debugKeyForLongestStringMode)) {
        longestStringModeEnabled = true;
        Localization::TranslateAll();
    }
}

}  // namespace game
