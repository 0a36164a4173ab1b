/*
 * Edits a line of text held as code points, with a caret and an anchor that mark the selection
 * between them. While focused, Update inserts typed text, applies the editing keys, refreshes the
 * text component through Show and then raises events. Changes to the characters go through Insert
 * and EraseSelection, which leave the caret and anchor together, and caret steps follow grapheme
 * bounds so that a combined character is not split.
 */
#include "engine/ui/InputField.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Graphemes.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

std::u32string WithoutControls(std::string_view typed) {
    std::u32string kept = DecodeUtf8(typed);
    std::erase_if(kept, IsControlCharacter);
    return kept;
}

bool Pressed(Key key) {
    return Input::GetKeyDown(key);
}

}  // namespace

std::string InputField::text() const {
    return EncodeUtf8(characters_);
}

// The text passes through Insert, so control characters are dropped and the limit applies.
// onValueChanged is not raised here.
void InputField::SetText(std::string_view text) {
    characters_.clear();
    // Must precede Insert, which would otherwise use positions from the old text.
    caret_ = anchor_ = 0;
    Insert(text);
    Show();
}

void InputField::Select() {
    // The exchange sets the flag before any callback runs, so a repeated call does nothing.
    if (std::exchange(focused_, true)) return;
    caret_ = static_cast<int>(characters_.size());
    anchor_ = selectAllOnFocus ? 0 : caret_;
    Show();
    onSelect.Invoke();
}

void InputField::Deselect() {
    if (!std::exchange(focused_, false)) return;
    anchor_ = caret_;
    Show();
    // The flag is already cleared, so a listener that calls Deselect again returns at once.
    onEndEdit.Invoke(text());
    onDeselect.Invoke();
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(characters_.size());
    Show();
}

void InputField::Update() {
    if (!focused_) return;
    const std::u32string before = characters_;
    Insert(Input::typedText());
    // Keys belong to the input method while it composes: its Enter takes the composition, not the text.
    const bool composing = !Input::composition().text.empty();
    if (!composing) EditByKeys();
    Show();

    // Compares the whole frame's result, so edits that cancel out raise nothing.
    if (characters_ != before) onValueChanged.Invoke(text());
    if (const RectTransform* rect = (textComponent ? textComponent->transform() : transform())->AsRect()) {
        const auto corners = rect->GetWorldCorners();
        // Opposite corners give the area's origin and size; the request is repeated each focused
        // frame.
        Input::WantTextInput({Vec2(corners[0]), Vec2(corners[2] - corners[0])});
    }
    // Comes last so that onValueChanged precedes onEndEdit. Escape ends the edit just as Enter
    // does and keeps the text.
    if (!composing && (Pressed(Key::Enter) || Pressed(Key::Escape))) Deselect();
}

void InputField::EditByKeys() {
    const bool extend = Input::GetKey(Key::Shift);
    if (Input::GetKey(Key::Control) && Pressed(KeyOf('A'))) SelectAll();
    if (Pressed(Key::Backspace) || Pressed(Key::Delete)) {
        if (selection().empty()) {
            // Extending over the neighbouring character selects it, so one erase serves both
            // cases. At the end of the text in that direction nothing is selected and nothing
            // goes.
            MoveCaret(Pressed(Key::Backspace) ? CharacterBefore(caret_) : CharacterAfter(caret_), true);
        }
        EraseSelection();
    }
    // Read only now, because the keys above may have changed the selection.
    const Text::Span selected = selection();
    // Without Shift an arrow collapses a selection to its edge: from 2 to 5, Left goes to 2 and
    // Right to 5.
    if (Pressed(Key::Left))
        MoveCaret(selected.empty() || extend ? CharacterBefore(caret_) : selected.begin, extend);
    if (Pressed(Key::Right))
        MoveCaret(selected.empty() || extend ? CharacterAfter(caret_) : selected.end, extend);
    if (Pressed(Key::Home)) MoveCaret(0, extend);
    if (Pressed(Key::End)) MoveCaret(static_cast<int>(characters_.size()), extend);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Deselect();
}

void InputField::OnCloned(const CloneMap& clones) {
    clones.Relink(textComponent);
    // Cleared directly instead of through Deselect, so cloning raises no events.
    focused_ = false;
}

void InputField::Insert(std::string_view typed) {
    std::u32string kept = WithoutControls(typed);
    // Runs every focused frame, so empty input must return before the selection is erased.
    if (kept.empty()) return;
    EraseSelection();
    // Counts the combined text, since typed marks may join with what is already there.
    const auto fits = [&](std::size_t length) {
        std::u32string candidate = characters_;
        candidate.insert(caret_, kept, 0, length);
        return characterLimit <= 0 || CountGraphemes(candidate) <= characterLimit;
    };
    if (!fits(kept.size())) {
        // As many whole characters of what was typed as the limit leaves room for; a mark that joins the
        // character before the caret takes no room.
        const std::vector<int> bounds = GraphemeBounds(kept);
        std::size_t low = 0, high = bounds.size() - 1;
        while (low < high) {
            // Rounds up so that `low = middle` always makes progress: with 0 and 1 left, rounding
            // down would test 0 forever.
            const std::size_t middle = (low + high + 1) / 2;
            fits(bounds[middle]) ? low = middle : high = middle - 1;
        }
        kept.resize(bounds[low]);
    }
    characters_.insert(caret_, kept);
    caret_ = anchor_ = caret_ + static_cast<int>(kept.size());
}

void InputField::EraseSelection() {
    const Text::Span selected = selection();
    characters_.erase(selected.begin, selected.end - selected.begin);
    caret_ = anchor_ = selected.begin;
}

void InputField::MoveCaret(int to, bool extend) {
    caret_ = std::clamp(to, 0, static_cast<int>(characters_.size()));
    if (!extend) anchor_ = caret_;
}

// With bounds 0, 1 and 3, position 3 leads to 1, as does position 2 inside the character.
int InputField::CharacterBefore(int position) const {
    const std::vector<int> bounds = GraphemeBounds(characters_);
    const auto at = std::ranges::lower_bound(bounds, position);
    return at == bounds.begin() ? 0 : *std::prev(at);
}

// With the same bounds, position 1 leads to 3; past the last bound it stays at the text's end.
int InputField::CharacterAfter(int position) const {
    const std::vector<int> bounds = GraphemeBounds(characters_);
    const auto at = std::ranges::upper_bound(bounds, position);
    return at == bounds.end() ? static_cast<int>(characters_.size()) : *at;
}

// Copies the state into the text component, if there is one. Code that changes the text, caret or
// focus has to call this for it to be seen.
void InputField::Show() {
    if (!textComponent) return;
    Text& shown = *textComponent;
    shown.richText = false;
    const Text::Span selected = selection();
    const std::u32string composing = focused_ ? WithoutControls(Input::composition().text) : std::u32string();
    if (composing.empty()) {
        shown.text = text();
        shown.caret = focused_ ? caret_ : -1;
        shown.selection = focused_ ? selected : Text::Span{};
        shown.underline = {};
        return;
    }
    // The composition stands where it will go, in place of the selection, which it will replace.
    std::u32string view = characters_;
    // Only the copy changes; `characters_` stays as it is until the text arrives as typed input.
    view.replace(selected.begin, selected.end - selected.begin, composing);
    shown.text = EncodeUtf8(view);
    const int length = static_cast<int>(composing.size());
    const Composition& composition = Input::composition();
    // Dropped control characters can leave the cursor beyond the text, hence the clamp: with a
    // selection at 3, four characters and cursor 9, the caret lands on 7.
    shown.caret = selected.begin + std::clamp(composition.cursor, 0, length);
    shown.selection = {shown.caret, std::min(shown.caret + std::max(composition.selectionLength, 0),
                                             selected.begin + length)};
    shown.underline = {selected.begin, selected.begin + length};
}

}  // namespace engine
