#pragma once

#include <array>
#include <cstdint>

#include "game/rules/BoardTypes.h"

namespace game {

// The cubes' colours: one palette per zone of levels, and the bosses' own. The cube shooter shoots in the
// colours of the last level played, so it knows them all.

/// Four colours by `CubeType`, as 0xRRGGBB.
using Palette = std::array<std::uint32_t, kBoardColorCount>;

inline constexpr Palette kZonePalettes[] = {
    {0xFF5672, 0x3584FF, 0xFFCB2E, 0x2FD49A},
    {0xFF8A2B, 0x8655F0, 0x35D3E8, 0xF0428F},
    {0xE8453C, 0x2F6FE4, 0x9BDC3C, 0xFF9FD2},
    {0xB44CF0, 0x13B89C, 0xFFD23F, 0xFF6B4A},
};
inline constexpr Palette kBossPalette = {0xFF2E63, 0x12C9E8, 0xFFD60A, 0x8A4DFF};
/// How shiny the cubes are.
inline constexpr float kCubeSmoothness = 0.6f;

}  // namespace game
