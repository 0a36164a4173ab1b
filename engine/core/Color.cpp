/*
 * Reads colours from hex text and blends them channel by channel; `t` is not clamped, so values
 * outside 0 to 1 extrapolate.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = hex.data() + hex.size();
    if (std::from_chars(hex.data(), end, value, 16).ptr != end) return std::nullopt;
    // "FF800080" splits into 0xFF8000 and the alpha 0x80, 128 / 255 or about 0.5.
    return hex.size() == 6 ? Rgb(value) : Rgb(value >> 8, (value & 255) / 255.0f);
}

Color Lerp(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace engine
