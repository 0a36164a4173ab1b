#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line of text that the player types. A click starts editing; Enter or a press elsewhere ends it.
/// While it edits, the front end takes text for it, an input method's composition is shown in place, and
/// the caret and the selection move by whole characters (see Graphemes.h). What it shows is never read as
/// markup, and it holds no control characters.
class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    /// In characters as a reader counts them, so that no letter, ideograph or emoji is cut in half; 0 for
    /// none.
    int characterLimit = 0;
    /// A click that starts editing selects everything, so that what is typed replaces it.
    bool selectAllOnFocus = true;

    Event<> onSelect;
    Event<> onDeselect;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    InputField() { pressedScale = 1; }

    std::string text() const;
    /// Cleaned and cut to the limit like typed text.
    void SetText(std::string_view text);
    /// In code points.
    int caretPosition() const { return caret_; }
    /// From the end the selection was started at to the caret, whichever comes first; in code points.
    Text::Span selection() const { return {std::min(anchor_, caret_), std::max(anchor_, caret_)}; }
    bool isFocused() const { return focused_; }

    void Select();
    void Deselect();
    void SelectAll();
    void OnPressedElsewhere() override { Deselect(); }

protected:
    void Activate() override { Select(); }
    void Update() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& clones) override;

private:
    /// Replaces the selection.
    void Insert(std::string_view typed);
    void EditByKeys();
    void EraseSelection();
    void MoveCaret(int to, bool extend);
    int CharacterBefore(int position) const;
    int CharacterAfter(int position) const;
    void Show();

    std::u32string characters_;
    int caret_ = 0;
    int anchor_ = 0;
    bool focused_ = false;
};

}  // namespace engine
