/*
 * Maps a device locale to one of the game's language codes.
 */
#include "game/root/Languages.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace game {

std::string LanguageCodeOfLocale(std::string locale) {
    locale = engine::ToUpperAscii(std::move(locale));
    const std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == "ZH") {
        const auto mentions = [&](const char* part) { return locale.find(part) != locale.npos; };
        // The script outranks the region: "zh_Hans_HK" mentions HK but still gives ZH-CN, while
        // "zh-HK" gives ZH-TW and plain "zh" gives ZH-CN.
        const bool traditional = mentions("HANT") || mentions("TW") || mentions("HK") || mentions("MO");
        return traditional && !mentions("HANS") ? "ZH-TW" : "ZH-CN";
    }
    return std::ranges::count(kLanguageCodes, language) > 0 ? language : kEnglish;
}

}  // namespace game
