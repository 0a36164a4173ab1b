/*
 * Writes the translation of `key` into the Text on its own object, at Start, on enabling or on
 * request, and sets that text's direction and alignment for the language.
 */
#include "game/root/Translator.h"

#include "game/root/Localization.h"

namespace game {

void Translator::Awake() {
    if (!textMesh())
        Log::Error("The translator of \"", key, "\" on \"", gameObject()->name,
                   "\" has no text to translate");
}

void Translator::Translate(const std::string& language) {
    // An object without a Text is passed over quietly here, since Awake logs it.
    if (Text* text = textMesh()) text->text = Localization::GetTranslation(key, language);
}

void Translator::UpdateRightToLeft() {
    Text* text = textMesh();
    if (!text) return;
    text->isRightToLeft = Localization::IsRightToLeftLanguage();
    text->alignment = text->isRightToLeft ? HorizontalAlignment::Right : HorizontalAlignment::Left;
}

void Translator::Start() {
    if (_atStart) Translate();
}

void Translator::OnEnable() {
    if (_onEnable) Translate();
}

}  // namespace game
