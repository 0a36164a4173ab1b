#include "sdk/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace sdk {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& file) {
    if (file.empty()) return;
    out_.open(file, std::ios::app);
    if (!out_) engine::Log::Warning("Cannot write analytics to ", file.string());
}

void AnalyticsLog::Record(const AnalyticsEvent& event) {
    if (!allowed) return;
    recorded.Invoke(event);
    if (!out_.is_open()) return;

    using Json = nlohmann::ordered_json;
    Json line = {{"time", engine::FormatUniversal(engine::Platform::Current().clock.UtcNow())},
                 {"name", event.name},
                 {"fields", Json::object()}};
    for (const auto& [key, value] : event.fields) {
        line["fields"][key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    out_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace sdk
