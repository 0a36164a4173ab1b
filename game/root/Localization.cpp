/*
 * Looks up texts in a translation table that is loaded once and kept in one file-wide state. The
 * public getters first go through EnsureLoaded, which builds a key-to-text map per language, picks
 * the device's language and refreshes the translators. A forced language takes precedence over the
 * device's, and the debugger's longest-text mode over both. Dispose clears the state, so the next
 * getter starts afresh.
 */
#include "game/root/Localization.h"

#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/platform/Platform.h"
#include "game/root/Languages.h"
#include "game/root/LocalizationData.h"
#include "game/root/LocalizationDebugger.h"
#include "game/root/Translator.h"

namespace game {
namespace {

struct LanguageRegistry {
    std::unordered_map<std::string, std::string> translations;
};

struct LocalizationSet {
    /// By upper-cased code, in the order of the sheet's columns.
    OrderedMap<LanguageRegistry> languages;
};

// Everything that belongs to the loaded table sits here, the loaded flag included, so assigning an
// empty value in Dispose is a full reset.
struct Service {
    bool loaded = false;
    std::string languageCode = kEnglish;
    std::vector<std::string> languageCodes;
    LocalizationSet set;
    Ref<LocalizationDebugger> debugger;
} service;

void LoadTable() {
    const auto data = Resources::Load<LocalizationData>(LocalizationData::kAssetPath);
    const LocalizationSheet* sheet = data ? data->SelectedSheet() : nullptr;
    if (!sheet) return;
    service.languageCodes = sheet->languageCodes;
    // Each row is entered for every column, with an empty text where the row is too short. All
    // languages therefore hold the same keys, which the lookups with at() rely on. When a key
    // occurs twice, the later row wins.
    for (std::size_t column = 0; column < sheet->languageCodes.size(); ++column) {
        LanguageRegistry& registry = service.set.languages[ToUpperAscii(sheet->languageCodes[column])];
        for (const LocalizationRow& row : sheet->translationRows)
            registry.translations[row.key] = row.TextAt(column);
    }
}

void EnsureLoaded() {
    // The flag is set before the work, because a translator or listener that asks for a text
    // during TranslateAll comes back here and would otherwise start the load again. A failed load
    // is not retried until Dispose.
    if (std::exchange(service.loaded, true)) return;
    LoadTable();
    if (service.set.languages.empty()) return Log::Error("No valid Localization dataset could be load.");

    const std::string deviceCode = LanguageCodeOfLocale(Platform::Current().device.Locale());
    if (service.set.languages.Find(deviceCode)) {
        service.languageCode = deviceCode;
    } else {
        Log::Error(deviceCode,
                   " is not defined in the localization registry. Switching to English as default.");
    }
    Localization::TranslateAll();
    if (Platform::Current().isDebugBuild) {
        service.debugger = GameObject::Create("LocalizationDebugger")->AddComponent<LocalizationDebugger>();
    }
}

std::string KnownCodeOrEnglish(const std::string& code) {
    std::string upper = ToUpperAscii(code);
    return service.set.languages.Find(upper) ? upper : kEnglish;
}

// Estimates width rather than counting letters: "Will" scores 4+1+1+1 = 7 and "Hope" 8. Decoding
// first makes an accented letter count once, not once per byte.
int RoughLength(const std::string& text) {
    int length = 0;
    for (const char32_t c : DecodeUtf8(text)) {
        const auto among = [c](std::u32string_view letters) { return letters.find(c) != letters.npos; };
        length += among(U"MWmw") ? 4 : among(U"Iil") ? 1 : 2;
    }
    return length;
}

// The key must exist, as at() throws otherwise; GetTranslation checks that first. On a tie the
// earlier column stays.
std::string LongestText(const std::string& key) {
    std::string longest;
    for (const auto& [code, registry] : service.set.languages) {
        const std::string& text = registry.translations.at(key);
        if (RoughLength(text) > RoughLength(longest)) longest = text;
    }
    return longest;
}

}  // namespace

std::string Localization::GetTranslation(const std::string& key, const std::string& languageCode) {
    EnsureLoaded();
    const auto& languages = service.set.languages;
    // Looking in the first language is enough, since all of them share one set of keys.
    if (languages.empty() || !languages.begin()->second.translations.contains(key)) {
        Log::Error("Key: <color=cyan>", key, "</color> doesn't exist.");
        return "";
    }
    if (service.debugger && service.debugger->longestStringModeEnabled) return LongestText(key);
    const LanguageRegistry* registry =
        languages.Find(languageCode.empty() ? LanguageCode() : KnownCodeOrEnglish(languageCode));
    // The registry is null only when English has to stand in and the table has no English column.
    return registry ? registry->translations.at(key) : "";
}

const std::vector<std::string>& Localization::LanguageCodes() {
    EnsureLoaded();
    return service.languageCodes;
}

std::string Localization::LanguageCode() {
    EnsureLoaded();
    return forcedLanguage.empty() ? service.languageCode : KnownCodeOrEnglish(forcedLanguage);
}

void Localization::TranslateAll() {
    for (Translator* translator : FindObjectsOfType<Translator>(true)) translator->Translate();
    languageChanged.Invoke();
}

void Localization::Dispose() {
    // The debugger's object outlives scene changes, so it is destroyed here, before the reset
    // drops the reference to it.
    Destroy(service.debugger ? service.debugger->gameObject() : nullptr);
    service = {};
    forcedLanguage.clear();
}

}  // namespace game
