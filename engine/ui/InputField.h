#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line of text that the player types. A click starts editing; Enter or a press elsewhere ends it.
class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    /// In characters; 0 for none.
    int characterLimit = 0;

    Event<> onSelect;
    Event<> onDeselect;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    InputField() { pressedScale = 1; }

    std::string text() const;
    void SetText(std::string_view text);
    int caretPosition() const { return caret_; }
    bool isFocused() const { return focused_; }

    void Select();
    void Deselect();
    void OnPressedElsewhere() override { Deselect(); }

protected:
    void Activate() override { Select(); }
    void Update() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& clones) override;

private:
    void Insert(std::string_view typed);
    void Show();

    std::u32string characters_;
    int caret_ = 0;
    bool focused_ = false;
};

}  // namespace engine
