#pragma once

#include <string>
#include <string_view>

namespace game {

inline constexpr char kEnglish[] = "EN";
inline constexpr std::string_view kLanguageCodes[] = {"EN", "AR", "ZH-CN", "ZH-TW", "FR", "DE", "HE", "ID",
                                                      "IT", "JA", "KO",    "PT",    "RU", "ES", "TH"};

/// The game's code for a locale or language tag; English for a language that it does not speak.
std::string LanguageCodeOfLocale(std::string locale);

}  // namespace game
