/*
 * Drives the engine runtime without a window, one fixed-length frame at a time. Pointer helpers
 * push an input event and then step, so the engine has handled the event when they return.
 */
#include "tests/support/HeadlessEngine.h"

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Redraw.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/store/Prefs.h"

namespace test {

HeadlessEngine::HeadlessEngine() {
    Screen::SetSize(1080, 1920);
    // A fixed seed gives each test the same random sequence, whatever ran before it.
    Random::InitState(0);
    audio.MakeCurrent();
}

HeadlessEngine::~HeadlessEngine() {
    // The runtime goes first, while preferences and the resource root are still in place for
    // anything it tears down.
    runtime.reset();
    Prefs::Close();
    Resources::SetRoot({});
}

void HeadlessEngine::Step(int frames) {
    while (frames-- > 0) runtime->Step(kFrame);
}

int HeadlessEngine::DrawnOf(int frames) {
    int drawn = 0;
    for (int frame = 0; frame < frames; ++frame) {
        Step();
        drawn += Redraw::Take();
    }
    return drawn;
}

int HeadlessEngine::FramesUntil(const std::function<bool()>& condition, int frameCap) {
    // The condition is tested before the first step, so one that already holds returns 0 and no
    // frame passes.
    for (int frames = 0; frames <= frameCap; ++frames, Step()) {
        if (condition()) return frames;
    }
    return kNever;
}

void HeadlessEngine::Press(Vec2 at) {
    Input::PushPointerDown(at);
    Step();
}

void HeadlessEngine::MoveTo(Vec2 at) {
    Input::PushPointerMove(at);
    Step();
}

void HeadlessEngine::Release() {
    // Lifts the pointer where it last was, so a drag ends at its final move.
    Input::PushPointerUp(Input::pointerPosition());
    Step();
}

void HeadlessEngine::Tap(Vec2 at) {
    Press(at);
    Release();
}

bool HeadlessEngine::Tap(const std::string& objectName) {
    const GameObject* object = GameObject::Find(objectName);
    // Uses the object's position directly as pointer coordinates, dropping z.
    if (object) Tap(Vec2(object->transform()->position()));
    return object != nullptr;
}

}  // namespace test
