#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

/// The arguments written one after another.
template <class... Args>
std::string Concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return std::move(out).str();
}

std::string ToUpperAscii(std::string text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// Nothing unless the whole text is one number that fits.
std::optional<int> ParseInt(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
