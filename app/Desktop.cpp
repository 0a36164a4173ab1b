#include "app/Desktop.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>

#include "engine/core/Time.h"

namespace app {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DateTime DesktopClock::UtcNow() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

DateTime DesktopClock::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return UtcNow() + std::chrono::seconds(local.tm_gmtoff);
}

bool DesktopDevice::IsInternetReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        reachable = reachable || ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK));
    }
    freeifaddrs(interfaces);
    return reachable;
}

std::string DesktopDevice::AppVersion() const {
    return HUESLIDE_VERSION;
}

std::string DesktopDevice::Locale() const {
    if (!language_.empty()) return language_;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Environment(name); !locale.empty()) return locale;
    }
    return "en";
}

void DesktopHaptics::Play(HapticPreset preset) {
    /// By `HapticPreset`.
    constexpr float kStrengths[] = {0.001f, 0.003f, 0.003f, 0.004f, 0.001f, 0.002f, 0.004f};
    strength_ = kStrengths[static_cast<int>(preset)];
    startTime_ = Time::time();
}

Vec2 DesktopHaptics::viewShake() const {
    constexpr float kSeconds = 0.12f;
    const auto age = static_cast<float>(Time::time() - startTime_);
    return Vec2(std::cos(age * 90), std::sin(age * 70)) * strength_ * std::max(1 - age / kSeconds, 0.0f);
}

std::filesystem::path DefaultDataDir() {
    const std::filesystem::path dataHome = Environment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : std::filesystem::path(Environment("HOME")) / ".local/share") /
           "hueslide";
}

}  // namespace app
