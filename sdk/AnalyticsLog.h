#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Event.h"
#include "sdk/AnalyticsEvent.h"

namespace sdk {

/// Appends each event to a file as one line of JSON: {"time", "name", "fields"}. The file is kept below
/// a size: past it, the oldest lines go and about the newest half stays.
class AnalyticsLog {
public:
    static constexpr std::uintmax_t kMostBytes = 1 << 20;

    /// With an empty path nothing is written.
    explicit AnalyticsLog(const std::filesystem::path& file, std::uintmax_t mostBytes = kMostBytes);

    void Record(const AnalyticsEvent& event);

    /// Off while the player has not agreed; events are then dropped.
    bool allowed = false;
    engine::Event<const AnalyticsEvent&> recorded;

private:
    /// Keeps the newest whole lines of at most half the limit, replacing the file at once.
    void Trim();

    std::filesystem::path file_;
    std::uintmax_t mostBytes_;
    std::uintmax_t size_ = 0;
    std::ofstream out_;
};

}  // namespace sdk
