#include "engine/ui/InputField.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"

namespace engine {

std::string InputField::text() const {
    return EncodeUtf8(characters_);
}

void InputField::SetText(std::string_view text) {
    characters_.clear();
    caret_ = 0;
    Insert(text);
    Show();
}

void InputField::Select() {
    if (std::exchange(focused_, true)) return;
    caret_ = static_cast<int>(characters_.size());
    Show();
    onSelect.Invoke();
}

void InputField::Deselect() {
    if (!std::exchange(focused_, false)) return;
    Show();
    onEndEdit.Invoke(text());
    onDeselect.Invoke();
}

void InputField::Update() {
    if (!focused_) return;
    const std::u32string before = characters_;
    Insert(Input::typedText());
    if (Input::GetKeyDown(Key::Backspace) && caret_ > 0) characters_.erase(--caret_, 1);
    if (Input::GetKeyDown(Key::Delete)) characters_.erase(caret_, 1);

    const int length = static_cast<int>(characters_.size());
    caret_ = std::clamp(caret_ + Input::GetKeyDown(Key::Right) - Input::GetKeyDown(Key::Left), 0, length);
    if (Input::GetKeyDown(Key::Home)) caret_ = 0;
    if (Input::GetKeyDown(Key::End)) caret_ = length;
    Show();

    if (characters_ != before) onValueChanged.Invoke(text());
    if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Escape)) Deselect();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Deselect();
}

void InputField::OnCloned(const CloneMap& clones) {
    clones.Relink(textComponent);
    focused_ = false;
}

void InputField::Insert(std::string_view typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        const bool full = characterLimit > 0 && std::ssize(characters_) >= characterLimit;
        if (!full && character >= U' ') characters_.insert(caret_++, 1, character);
    }
}

void InputField::Show() {
    if (!textComponent) return;
    textComponent->richText = false;
    textComponent->text = text();
    textComponent->caret = focused_ ? caret_ : -1;
}

}  // namespace engine
