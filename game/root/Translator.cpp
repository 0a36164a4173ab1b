#include "game/root/Translator.h"

#include "game/root/Localization.h"

namespace game {

void Translator::Translate(const std::string& language) {
    textMesh().text = Localization::GetTranslation(key, language);
}

void Translator::UpdateRightToLeft() {
    Text& text = textMesh();
    text.isRightToLeft = Localization::IsRightToLeftLanguage();
    text.alignment = text.isRightToLeft ? HorizontalAlignment::Right : HorizontalAlignment::Left;
}

void Translator::Start() {
    if (_atStart) Translate();
}

void Translator::OnEnable() {
    if (_onEnable) Translate();
}

}  // namespace game
