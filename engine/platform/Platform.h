#pragma once

#include <string>

#include "engine/platform/DateTime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
};

class Device {
public:
    virtual ~Device() = default;
    virtual bool IsInternetReachable() const = 0;
    virtual std::string AppVersion() const = 0;
    /// The system's language as a locale or a tag: "fr_FR.UTF-8", "zh-TW", "he".
    virtual std::string Locale() const = 0;
};

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticPreset preset) = 0;
};

/// Puts a machine's services within the game's reach for as long as it lives.
class Platform {
public:
    Platform(Clock& theClock, Device& theDevice, Haptics& theHaptics);
    ~Platform();
    Platform(const Platform&) = delete;

    static Platform& Current();

    Clock& clock;
    Device& device;
    Haptics& haptics;

    bool isDebugBuild = false;
    /// Running inside an authoring tool, where ads always count as available and watched.
    bool isEditor = false;
    // Requests from the game to the front end.
    bool keepScreenAwake = false;
    bool multiTouchEnabled = true;
};

}  // namespace engine
