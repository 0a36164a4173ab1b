/*
 * Splits the translated fever word into letters, centres them in a row across the element and
 * gives the HUD the resulting texts. Awake lays the word out once, and a language change does it
 * again from scratch, replacing both the objects and the HUD's list.
 */
#include "game/screens/FeverWord.h"

#include <sstream>

#include "engine/ui/Widgets.h"
#include "game/root/Localization.h"

namespace game {
namespace {

constexpr float kLetterHeight = 280;

}  // namespace

std::vector<std::string> SplitLetters(const std::string& spelt) {
    std::vector<std::string> letters;
    std::istringstream words(spelt);
    for (std::string letter; words >> letter;) letters.push_back(letter);
    return letters;
}

// Judges by the first byte alone, so an empty text counts as left to right.
bool IsRightToLeftScript(const std::string& text) {
    // The lead bytes of U+0580 to U+06FF, where Hebrew and Arabic lie.
    const auto lead = static_cast<unsigned char>(text.empty() ? 0 : text.front());
    return lead >= 0xD6 && lead <= 0xDB;
}

void FeverWord::Awake() {
    LayOut();
    Localization::languageChanged.Add(this, [this] { LayOut(); });
}

void FeverWord::LayOut() {
    // The loop walks a copy of the child list, not the live one that the destroying concerns.
    for (Transform* letter : std::vector(transform()->children())) Destroy(letter->gameObject());
    const std::vector<std::string> letters = SplitLetters(Localization::GetTranslation(kLettersKey));
    const float width = transform()->AsRect()->rect().size.x;
    // Long words close up to fit: at a width of 990, six letters keep the step of 165, while nine
    // get 110.
    const float step = letters.empty() ? 0 : std::min(letterStep, width / static_cast<float>(letters.size()));
    const float side = !letters.empty() && IsRightToLeftScript(letters.front()) ? -1 : 1;

    std::vector<Ref<Text>> texts;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Centres the row on x = 0: three letters at a step of 165 stand at -165, 0 and 165, and a
        // right-to-left word mirrors that, its first letter at 165.
        const float x = side * step * (static_cast<float>(i) - static_cast<float>(letters.size() - 1) / 2);
        Text* text = AddText(AddElement(transform(), "Letter", {x, 0}, {step * 1.3f, kLetterHeight}),
                             letters[i], fontSize);
        text->SetEnabled(false);
        texts.push_back(text);
    }
    if (owner) owner->listFeverLetters = std::move(texts);
}

}  // namespace game
