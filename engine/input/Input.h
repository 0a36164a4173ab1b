#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

/// Letter and digit keys have their upper-case character's value; see `KeyOf`.
enum class Key : unsigned char {
    Backspace = 8,
    Enter = 13,
    Escape = 27,
    Delete = 127,
    Left,
    Right,
    Home,
    End,
    /// Either of each.
    Shift,
    Control
};

constexpr Key KeyOf(char character) {
    return static_cast<Key>(character);
}

/// What an input method is putting together before it hands the text over: shown where it will go, but
/// not yet part of the text.
struct Composition {
    std::string text;
    /// In code points of `text`.
    int cursor = 0;
    /// The part of `text` that the input method has selected, from `cursor` on.
    int selectionLength = 0;

    bool operator==(const Composition&) const = default;
};

/// The one pointer and the keyboard, as they stand in this frame.
class Input {
public:
    /// In screen pixels from the bottom left.
    static Vec2 pointerPosition();
    static bool pointerWentDown();
    static bool pointerIsDown();
    static bool pointerWentUp();
    /// The wheel's turn in this frame, in notches; up and right are positive.
    static Vec2 scrollDelta();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    /// UTF-8 typed in this frame.
    static const std::string& typedText();
    /// Stays until the input method changes or ends it; empty while nothing is being composed.
    static const Composition& composition();

    /// Asked for by a field that is being typed into, every frame it is: the front end then takes text and
    /// shows an input method's window beside this rectangle, in screen pixels from the bottom left.
    static void WantTextInput(Rect area);
    /// Since the frame began; none when no field wants text.
    static const std::optional<Rect>& textInputArea();

    // The front end and the tests feed events here. They take effect from the next frame on, spread over
    // as many frames as it takes for a press, its drag and its release each to be seen.
    static void PushPointerDown(Vec2 position);
    static void PushPointerMove(Vec2 position);
    static void PushPointerUp(Vec2 position);
    static void PushScroll(Vec2 notches);
    static void PushKey(Key key, bool down);
    static void PushText(std::string text);
    static void PushComposition(Composition composition);

private:
    friend class Runtime;
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
