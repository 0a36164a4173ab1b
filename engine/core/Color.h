/*
 * Holds a colour as four floats, opaque white unless told otherwise; nothing here clamps the
 * channels.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives red 1, green 128 / 255 and blue 0.
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    /// From RRGGBB or RRGGBBAA, with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view hex);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Transparent black, so blending from it to white passes through grey; `WithAlpha(0)` keeps a
// colour's own channels.
inline constexpr Color kClear{0, 0, 0, 0};

Color Lerp(Color from, Color to, float t);

}  // namespace engine
