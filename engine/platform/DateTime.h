#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

/// A calendar date and time of day; whether UTC or local depends on where it came from.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The universal sortable ("u") form, "2026-12-26 10:15:00Z".
std::string FormatUniversal(DateTime time);
std::optional<DateTime> ParseUniversal(const std::string& text);

/// OLE Automation dates: days since 30 December 1899, the time of day as the fraction.
double ToOADate(DateTime time);
std::optional<DateTime> FromOADate(double date);

}  // namespace engine
