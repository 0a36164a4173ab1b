/*
 * Writes analytics events to a file of limited size. Record drops or announces an event and then
 * appends it, and both it and the constructor call Trim once `size_` passes the limit. `size_`
 * follows the file's length, so each write has to add to it.
 */
#include "sdk/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace sdk {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& file, std::uintmax_t mostBytes)
    : file_(file), mostBytes_(mostBytes) {
    if (file.empty()) return;
    out_.open(file, std::ios::app);
    if (!out_) {
        engine::Log::Warning("Cannot write analytics to ", file.string());
        return;
    }
    std::error_code error;
    size_ = std::filesystem::file_size(file, error);
    if (size_ > mostBytes_) Trim();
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
    // With `replace`, invalid UTF-8 becomes the replacement character; the default handler would
    // throw.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
    out_ << text << std::endl;
    size_ += text.size() + 1;
    if (size_ > mostBytes_) Trim();
}

void AnalyticsLog::Trim() {
    out_.close();
    std::string kept;
    {
        std::ifstream in(file_, std::ios::binary);
        kept.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t keep = static_cast<std::size_t>(mostBytes_ / 2);
    if (kept.size() > keep) {
        // From the first whole line of the newest part.
        const std::size_t from = kept.find('\n', kept.size() - keep - 1);
        // With 25 bytes and 10 to keep, the search starts at index 14, just before the newest 10.
        // A newline there keeps all 10, a later one keeps fewer, and none at all empties the text.
        kept.erase(0, from == std::string::npos ? kept.size() : from + 1);
    }
    // Written beside it and put in its place, so that a kill meanwhile leaves one whole file or the other.
    const std::filesystem::path fresh = file_.string() + ".new";
    std::error_code error;
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << kept;
        // A failed write sets `error`, which skips the rename and leaves the old file in place.
        if (!out.flush()) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(fresh, file_, error);
    if (error) {
        std::filesystem::remove(fresh, error);
        engine::Log::Warning("Cannot shorten the analytics in ", file_.string(),
                             "; no more are written there");
        // `out_` stays closed, which stops Record from writing, though its listeners still hear
        // events.
        return;
    }
    size_ = kept.size();
    out_.open(file_, std::ios::app);
}

}  // namespace sdk
