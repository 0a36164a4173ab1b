#pragma once

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/platform/Fakes.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/TempDir.h"

namespace test {

using namespace engine;

/// A runtime on a 1080 x 1920 screen with a fake platform, a captured log and preferences in memory.
class HeadlessEngine {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kNever = -1;

    HeadlessEngine();
    ~HeadlessEngine();

    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }
    /// The frames it took, or `kNever`.
    int FramesUntil(const std::function<bool()>& condition, int frameCap = 3000);
    bool StepUntil(const std::function<bool()>& condition) { return FramesUntil(condition) != kNever; }
    /// Steps `frames` frames and says in how many of them the front end would have drawn.
    int DrawnOf(int frames);

    // The pointer, through the front end's path. Each steps the frames its events need.
    void Press(Vec2 at);
    void MoveTo(Vec2 at);
    void Release();
    void Tap(Vec2 at);
    /// Taps the middle of the active object of that name; false when there is none.
    bool Tap(const std::string& objectName);

    TempDir temp;
    LogCapture log;
    FakeClock clock;
    FakeDevice device;
    FakeHaptics haptics;
    Platform platform{clock, device, haptics};
    RecordingAudioBackend audio;
    std::optional<Runtime> runtime{std::in_place};
};

}  // namespace test
