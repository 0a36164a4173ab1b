#pragma once

#include <filesystem>
#include <fstream>

#include "engine/core/Event.h"
#include "sdk/AnalyticsEvent.h"

namespace sdk {

/// Appends each event to a file as one line of JSON: {"time", "name", "fields"}.
class AnalyticsLog {
public:
    /// With an empty path nothing is written.
    explicit AnalyticsLog(const std::filesystem::path& file);

    void Record(const AnalyticsEvent& event);

    /// Off while the player has not agreed; events are then dropped.
    bool allowed = false;
    engine::Event<const AnalyticsEvent&> recorded;

private:
    std::ofstream out_;
};

}  // namespace sdk
