/*
 * Passes each line to one process-wide sink; without one, info lines are dropped. `LogCapture`
 * takes the sink's place and puts the previous one back when it ends, so nested captures must end
 * in reverse order.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {
Log::Sink currentSink;
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void Log::WriteToStandardError(LogLevel level, const std::string& line) {
    // Indexed by the value of `LogLevel`, so the order must match the enum.
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], line.c_str());
}

void Log::Write(LogLevel level, const std::string& line) {
    if (currentSink) {
        currentSink(level, line);
    } else if (level != LogLevel::Info) {
        WriteToStandardError(level, line);
    }
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the capture must stay at its address. Lines caught here are not
    // passed on to the previous sink.
    previous_ = Log::SetSink([this](LogLevel level, const std::string& line) {
        lines.push_back(line);
        if (level == LogLevel::Error) errors.push_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::ranges::any_of(lines,
                               [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

}  // namespace engine
