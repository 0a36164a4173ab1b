#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Strings.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Each call writes its arguments as one line. Without a sink, warnings and errors go to standard error.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const auto&... parts) { Write(LogLevel::Info, Concat(parts...)); }
    static void Warning(const auto&... parts) { Write(LogLevel::Warning, Concat(parts...)); }
    static void Error(const auto&... parts) { Write(LogLevel::Error, Concat(parts...)); }

    /// Returns the sink that was in use.
    static Sink SetSink(Sink sink);
    static void WriteToStandardError(LogLevel level, const std::string& line);

private:
    static void Write(LogLevel level, const std::string& line);
};

/// Collects the log for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;

    bool Contains(std::string_view fragment) const;

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    Log::Sink previous_;
};

}  // namespace engine
