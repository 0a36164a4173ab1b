#pragma once

#include <chrono>
#include <filesystem>

#include "app/Desktop.h"
#include "app/MixerBackend.h"
#include "app/Window.h"
#include "app/gl/Renderer.h"
#include "engine/core/Runtime.h"

namespace app {

/// What a run with a window has and a headless one lacks.
struct Presentation {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    /// Opened once the first frame is up, so that the player sees the game sooner; null when silent.
    std::unique_ptr<MixerBackend> audio;
    bool wantsSound = true;
};

struct FramePlan {
    /// Unset: until the player quits.
    std::optional<int> frames;
    /// In step with the clock; otherwise one frame straight after another.
    bool paced = true;
    /// Every frame stands for a frame's length at the rate, however long it took.
    bool fixedSteps = false;
    /// Unset: the rate that the game asks for.
    std::optional<int> fps;
    /// Where the last frame goes as a PNG, if anywhere.
    std::filesystem::path screenshot;
    /// Start-up is traced from here.
    std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
};

/// Steps the engine frame after frame and draws and presents a frame only when it shows something new, so
/// that a still screen costs next to nothing while input is still taken every frame. False when the
/// screenshot cannot be written.
bool PlayFrames(const FramePlan& plan, Runtime& runtime, Presentation& presentation,
                const DesktopHaptics& haptics);

}  // namespace app
