#pragma once

#include <filesystem>

#include "app/Prelude.h"
#include "engine/platform/Platform.h"

namespace app {

class DesktopClock : public Clock {
public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
};

class DesktopDevice : public Device {
public:
    /// A language that is not empty stands in for the system's.
    explicit DesktopDevice(std::string language) : language_(std::move(language)) {}

    /// Whether a network interface is up; nothing is sent.
    bool IsInternetReachable() const override;
    std::string AppVersion() const override;
    std::string Locale() const override;

private:
    std::string language_;
};

/// A desktop cannot vibrate, so the view trembles instead.
class DesktopHaptics : public Haptics {
public:
    void Play(HapticPreset preset) override;
    /// As a fraction of the view.
    Vec2 viewShake() const;

private:
    double startTime_ = 0;
    float strength_ = 0;
};

/// "hueslide" under XDG_DATA_HOME, which defaults to ~/.local/share.
std::filesystem::path DefaultDataDir();

}  // namespace app
