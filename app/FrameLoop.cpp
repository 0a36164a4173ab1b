/*
 * Runs the main loop: wait for the frame's turn, take input, step the engine, then draw if
 * something asked for it. Redraw links the two halves: whatever changes the picture requests a
 * frame, and one Take on each pass with a window decides whether to draw. Opening the sound and
 * preparing the renderer wait until a first frame has been presented. The loop ends when the
 * window says so or the frames run out, and the screenshot is written after that.
 */
#include "app/FrameLoop.h"

#include "app/FramePacer.h"
#include "engine/core/Redraw.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/root/Localization.h"

namespace app {
namespace {

/// The scene at build index 0 only boots the game; the first frame of any other is the first playable.
constexpr int kBootSceneIndex = 0;

/// Traces, once each, how long the launch took to show a first frame and a first playable one.
class StartUpTrace {
public:
    explicit StartUpTrace(std::chrono::steady_clock::time_point launched) : launched_(launched) {}

    void Shown() {
        // The exchange returns the old value, so the line is logged on the first call only.
        if (!std::exchange(shownFirst_, true)) Log::Info("First frame shown after ", Seconds(), " s");
        const Scene& scene = SceneManager::GetActiveScene();
        if (scene.buildIndex > kBootSceneIndex && !std::exchange(shownPlayable_, true))
            Log::Info("First playable frame (\"", scene.name, "\") shown after ", Seconds(), " s");
    }

    bool hasShownAFrame() const { return shownFirst_; }

private:
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - launched_).count();
    }

    std::chrono::steady_clock::time_point launched_;
    bool shownFirst_ = false;
    bool shownPlayable_ = false;
};

}  // namespace

bool PlayFrames(const FramePlan& plan, Runtime& runtime, Presentation& presentation,
                const DesktopHaptics& haptics) {
    FramePacer pacer;
    StartUpTrace trace(plan.launched);
    std::string language;
    Vec2 shake(0);
    Bitmap lastFrame;
    bool preparing = true;
    for (int frame = 0; !plan.frames || frame < *plan.frames; ++frame) {
        // Read anew on each pass, so that a rate the game changes during play takes effect on the
        // next frame.
        const int rate = plan.fps.value_or(Time::targetFrameRate);
        const float elapsed = plan.paced ? pacer.WaitForNextFrame(rate) : 0;
        if (presentation.window && !presentation.window->PumpEvents()) break;
        // At a rate of 60 a fixed step is 1/60 s even if the frame took far longer, which keeps
        // the steps the same on a slow machine.
        runtime.Step(plan.fixedSteps ? 1.0f / rate : elapsed);
        // Without a window there is no renderer either, so nothing below may run.
        if (!presentation.window) continue;
        presentation.window->SyncTextInput();

        if (const std::string now = game::Localization::LanguageCode(); now != language) {
            presentation.renderer->SetLanguage(language = now);
            Redraw::Request();
        }
        // `shake` holds the last offset requested; the final change back to zero asks for one more
        // frame, which draws the view at rest.
        if (const Vec2 now = haptics.viewShake(); now != shake) {
            shake = now;
            Redraw::Request();
        }
        const bool isLast = plan.frames && frame + 1 == *plan.frames;
        // The last frame may show nothing new; without this request it would be skipped and
        // `lastFrame` would stay empty.
        if (isLast && !plan.screenshot.empty()) Redraw::Request();
        if (!Redraw::Take()) {
            // A frame with nothing new to show has time to spare.
            if (preparing && trace.hasShownAFrame()) preparing = presentation.renderer->PrepareNext();
            continue;
        }

        presentation.renderer->Draw(shake);
        // Captured before Present, because the back buffer's contents are undefined once the
        // buffers are swapped.
        if (isLast && !plan.screenshot.empty()) lastFrame = presentation.renderer->Capture();
        presentation.window->Present();
        trace.Shown();
        if (presentation.wantsSound && !presentation.audio) {
            presentation.audio = MixerBackend::Open();
            // Cleared even when Open gave null, so a machine without sound is tried once and not
            // on every frame.
            presentation.wantsSound = false;
        } else if (preparing) {
            // Goes on one call a frame until PrepareNext returns false; the frame that opens the
            // sound leaves it out.
            preparing = presentation.renderer->PrepareNext();
        }
    }
    if (plan.screenshot.empty() || lastFrame.WritePng(plan.screenshot)) return true;
    Log::Error("Cannot write the screenshot ", plan.screenshot.string());
    return false;
}

}  // namespace app
