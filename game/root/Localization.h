#pragma once

#include "engine/core/RunState.h"
#include "game/Prelude.h"

namespace game {

/// Every text the player reads, in the device's language. The table is loaded on first use.
class Localization {
public:
    /// Overrides the device's language when not empty.
    static inline std::string forcedLanguage;
    static inline Event<> languageChanged;

    /// In the current language unless `languageCode` names one; English stands in for a language that the
    /// table lacks. An unknown key is logged and reads as empty.
    static std::string GetTranslation(const std::string& key, const std::string& languageCode = "");

    static const std::vector<std::string>& LanguageCodes();
    static std::string LanguageCode();
    static bool IsRightToLeftLanguage() { return LanguageCode() == "HE"; }

    /// Refreshes every `Translator`.
    static void TranslateAll();
    /// Drops the table; the next use loads it again.
    static void Dispose();
    static inline const RunState::Reset runScoped_ = RunState::Keep(forcedLanguage, languageChanged);
    static inline const RunState::Reset tableDropped_ = RunState::Register(&Dispose);
};

}  // namespace game
