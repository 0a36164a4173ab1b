#pragma once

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
    End
};

constexpr Key KeyOf(char character) {
    return static_cast<Key>(character);
}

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

    // The front end and the tests feed events here. They take effect from the next frame on, spread over
    // as many frames as it takes for a press, its drag and its release each to be seen.
    static void PushPointerDown(Vec2 position);
    static void PushPointerMove(Vec2 position);
    static void PushPointerUp(Vec2 position);
    static void PushScroll(Vec2 notches);
    static void PushKey(Key key, bool down);
    static void PushText(std::string text);

private:
    friend class Runtime;
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
