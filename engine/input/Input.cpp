/*
 * Buffers what the front end pushes and releases it at BeginFrame, so that what the pointer and
 * key getters return holds still for a frame. Scroll, keys, text and compositions gather in the
 * "next" fields, which BeginFrame turns into the current ones. Pointer events wait in a queue
 * instead, since a press and its release need separate frames to be seen.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <utility>

namespace engine {
namespace {

struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    Vec2 position;
};

struct Keyboard {
    std::bitset<256> held;
    std::bitset<256> wentDown;
    std::string text;
};

struct State {
    std::deque<PointerEvent> queue;
    Vec2 position{0};
    bool wentDown = false;
    bool isDown = false;
    bool wentUp = false;
    Vec2 scroll{0};
    Vec2 nextScroll{0};
    Keyboard keyboard;
    Keyboard nextKeyboard;
    Composition composition;
    std::optional<Composition> nextComposition;
    std::optional<Rect> textInputArea;
} state;

void TakePointerEvents() {
    using Kind = PointerEvent::Kind;
    state.wentDown = state.wentUp = false;
    bool dragged = false;
    // Stops after a press or a release, so a frame shows at most one of them. Down, Move to a new
    // place and Up, pushed together, take three frames: pressed, held at the new place, released.
    while (!state.queue.empty() && !state.wentDown && !state.wentUp) {
        const PointerEvent event = state.queue.front();
        dragged = dragged || (state.isDown && event.position != state.position);
        // Set before the return below, so that the Up left in the queue finds no movement in the
        // next frame and is then taken.
        state.position = event.position;
        // A flick shorter than a frame must still show one frame of a held finger at its far end.
        if (event.kind == Kind::Up && dragged) return;
        state.queue.pop_front();
        // A second Down while held, or an Up without a press, raises neither flag.
        state.wentDown = event.kind == Kind::Down && !state.isDown;
        state.wentUp = event.kind == Kind::Up && state.isDown;
        if (event.kind != Kind::Move) state.isDown = event.kind == Kind::Down;
    }
}

}  // namespace

Vec2 Input::pointerPosition() {
    return state.position;
}

bool Input::pointerWentDown() {
    return state.wentDown;
}

bool Input::pointerIsDown() {
    return state.isDown;
}

bool Input::pointerWentUp() {
    return state.wentUp;
}

Vec2 Input::scrollDelta() {
    return state.scroll;
}

bool Input::GetKey(Key key) {
    return state.keyboard.held[static_cast<std::size_t>(key)];
}

bool Input::GetKeyDown(Key key) {
    return state.keyboard.wentDown[static_cast<std::size_t>(key)];
}

const std::string& Input::typedText() {
    return state.keyboard.text;
}

const Composition& Input::composition() {
    return state.composition;
}

void Input::WantTextInput(Rect area) {
    state.textInputArea = area;
}

const std::optional<Rect>& Input::textInputArea() {
    return state.textInputArea;
}

void Input::PushPointerDown(Vec2 position) {
    state.queue.push_back({PointerEvent::Kind::Down, position});
}

void Input::PushPointerMove(Vec2 position) {
    state.queue.push_back({PointerEvent::Kind::Move, position});
}

void Input::PushPointerUp(Vec2 position) {
    state.queue.push_back({PointerEvent::Kind::Up, position});
}

void Input::PushScroll(Vec2 notches) {
    state.nextScroll += notches;
}

void Input::PushKey(Key key, bool down) {
    state.nextKeyboard.held[static_cast<std::size_t>(key)] = down;
    // This mark stays when the key comes up again, so a tap that fits between two frames still
    // reports its press.
    if (down) state.nextKeyboard.wentDown.set(static_cast<std::size_t>(key));
}

void Input::PushText(std::string text) {
    state.nextKeyboard.text += text;
}

void Input::PushComposition(Composition composition) {
    state.nextComposition = std::move(composition);
}

void Input::BeginFrame() {
    TakePointerEvents();
    state.scroll = std::exchange(state.nextScroll, Vec2(0));
    // Copied rather than taken, because held keys must last through frames in which nothing is
    // pushed. Press marks and text belong to one frame and are cleared from the buffer.
    state.keyboard = state.nextKeyboard;
    state.nextKeyboard.wentDown.reset();
    state.nextKeyboard.text.clear();
    // Text handed over ends the composition it came from, even when the input method says so only later.
    if (state.nextComposition) {
        // An empty composition counts as news and ends the current one; the optional tells it
        // apart from nothing having been pushed.
        state.composition = *std::exchange(state.nextComposition, std::nullopt);
    } else if (!state.keyboard.text.empty()) {
        state.composition = {};
    }
    // A field has to ask again in each frame, so the area lapses once it stops asking.
    state.textInputArea.reset();
}

void Input::Reset() {
    state = {};
}

}  // namespace engine
