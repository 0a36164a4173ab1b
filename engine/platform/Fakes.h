/*
 * Platform services that answer from public fields, so a test sets the time, the device's replies
 * and reads back the haptics played, in call order.
 */
#pragma once

#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

struct FakeClock : Clock {
    DateTime utc = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);
    // Added to `utc` for the local time: 120 minutes makes the starting midnight read as 02:00.
    std::chrono::minutes localOffset{0};

    DateTime UtcNow() const override { return utc; }
    DateTime LocalNow() const override { return utc + localOffset; }
};

struct FakeDevice : Device {
    bool reachable = true;
    std::string version = "0.0.0";
    std::string locale = "en";

    bool IsInternetReachable() const override { return reachable; }
    std::string AppVersion() const override { return version; }
    std::string Locale() const override { return locale; }
};

struct FakeHaptics : Haptics {
    std::vector<HapticPreset> played;

    void Play(HapticPreset preset) override { played.push_back(preset); }
};

}  // namespace engine
