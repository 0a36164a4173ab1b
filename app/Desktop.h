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
    /// `offline` reports the network as gone whatever the system's state.
    DesktopDevice(std::string language, bool offline) : language_(std::move(language)), offline_(offline) {}

    /// Whether the system has a default route, IPv4 or IPv6; nothing is sent.
    bool IsInternetReachable() const override;
    std::string AppVersion() const override;
    std::string Locale() const override;

private:
    std::string language_;
    bool offline_ = false;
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

/// Whether a routing table of the kernel's, in its text form (/proc/net/route, or /proc/net/ipv6_route when
/// `ipv6`), has a route to everywhere that is up: the way out beyond the local networks.
bool HasDefaultRoute(const std::filesystem::path& table, bool ipv6);

/// "hueslide" under XDG_DATA_HOME, which defaults to ~/.local/share.
std::filesystem::path DefaultDataDir();

}  // namespace app
