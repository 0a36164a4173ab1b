/*
 * Answers the engine's questions about the machine it runs on: the time, the network, the language
 * and where data goes. The device lets its constructor's arguments override what the kernel's
 * routing tables and the environment say. Haptics work in two halves that share a start time and a
 * strength: Play sets them, and viewShake turns them into an offset that the frame loop asks for
 * on each frame with a window.
 */
#include "app/Desktop.h"

#include <charconv>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/Time.h"

namespace app {
namespace {

// An empty string does not count as zero: "00000000" passes, "" does not.
bool IsZero(const std::string& hex) {
    return !hex.empty() && hex.find_first_not_of('0') == hex.npos;
}

// An unset variable gives null, from which no std::string may be built; callers see unset and
// empty alike.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DateTime DesktopClock::UtcNow() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// Shifts UTC by the zone's present offset, daylight saving included: two hours east adds 7200
// seconds.
DateTime DesktopClock::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return UtcNow() + std::chrono::seconds(local.tm_gmtoff);
}

bool HasDefaultRoute(const std::filesystem::path& table, bool ipv6) {
    constexpr unsigned kRouteUp = 0x1;
    // The kernel lists a reject route for the unreachable rest of the IPv6 space; it leads nowhere.
    constexpr unsigned kRouteReject = 0x200;
    // A table that cannot be opened yields no lines, and so no route.
    std::ifstream file(table);
    std::string line;
    // The IPv6 table has no such heading, so skipping a line there would lose a route.
    if (!ipv6) std::getline(file, line);  // the names of the columns
    while (std::getline(file, line)) {
        std::istringstream row(line);
        std::vector<std::string> fields;
        for (std::string field; row >> field;) fields.push_back(field);
        // IPv4: device, destination, gateway, flags, refs, uses, metric, mask. IPv6: destination, prefix
        // length, source, its length, next hop, metric, refs, uses, flags, device.
        const std::size_t destination = ipv6 ? 0 : 1, mask = ipv6 ? 1 : 7, flags = ipv6 ? 8 : 3;
        unsigned routeFlags = 0;
        if (fields.size() <= std::max(mask, flags) ||
            std::from_chars(fields[flags].data(), fields[flags].data() + fields[flags].size(), routeFlags, 16)
                    .ec != std::errc()) {
            continue;
        }
        // An IPv4 row with destination 00000000, mask 00000000 and flags 0003 counts; with flags
        // 0201 it is up but rejected.
        if (IsZero(fields[destination]) && IsZero(fields[mask]) && (routeFlags & kRouteUp) &&
            !(routeFlags & kRouteReject)) {
            return true;
        }
    }
    return false;
}

bool DesktopDevice::IsInternetReachable() const {
    return !offline_ &&
           (HasDefaultRoute("/proc/net/route", false) || HasDefaultRoute("/proc/net/ipv6_route", true));
}

std::string DesktopDevice::AppVersion() const {
    return HUESLIDE_VERSION;
}

std::string DesktopDevice::Locale() const {
    if (!language_.empty()) return language_;
    // The first variable that is not empty wins, in the order of precedence that POSIX gives them.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Environment(name); !locale.empty()) return locale;
    }
    return "en";
}

void DesktopHaptics::Play(HapticPreset preset) {
    /// By `HapticPreset`.
    constexpr float kStrengths[] = {0.001f, 0.003f, 0.003f, 0.004f, 0.001f, 0.002f, 0.004f};
    // The preset's value is the index, so a preset added to the enum needs a strength at the same
    // place here.
    strength_ = kStrengths[static_cast<int>(preset)];
    startTime_ = Time::time();
}

Vec2 DesktopHaptics::viewShake() const {
    constexpr float kSeconds = 0.12f;
    const auto age = static_cast<float>(Time::time() - startTime_);
    // The tremble fades evenly, to half after 0.06 s and to exactly zero from 0.12 s on, which
    // lets the frame loop stop redrawing.
    return Vec2(std::cos(age * 90), std::sin(age * 70)) * strength_ * std::max(1 - age / kSeconds, 0.0f);
}

std::filesystem::path DefaultDataDir() {
    const std::filesystem::path dataHome = Environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, and an unset one is an empty path, which is not
    // absolute either.
    return (dataHome.is_absolute() ? dataHome : std::filesystem::path(Environment("HOME")) / ".local/share") /
           "hueslide";
}

}  // namespace app
