/*
 * Names the colours that the screens share as compile-time constants, so a change of value here
 * reaches each place that uses the name.
 */
#pragma once

#include "game/Prelude.h"

/// The colours of the screens.
namespace game::theme {

inline constexpr Color kInk = Color::Rgb(0x2D2F58);
inline constexpr Color kSoftInk = Color::Rgb(0x7C80AB);
inline constexpr Color kPale = Color::Rgb(0xEBEDFA);
inline constexpr Color kGreen = Color::Rgb(0x35CC7B);
inline constexpr Color kBlue = Color::Rgb(0x4C8DFF);
inline constexpr Color kPurple = Color::Rgb(0x9B6BFF);
inline constexpr Color kGold = Color::Rgb(0xFFC839);
inline constexpr Color kOrange = Color::Rgb(0xFF9432);
inline constexpr Color kRed = Color::Rgb(0xFF5C77);
inline constexpr Color kLocked = Color::Rgb(0xA9ACC4);
// The same dark blue as kBackdrop, at 35% opacity instead of 80%; change both to keep the tint
// alike.
inline constexpr Color kGlass = Color::Rgb(0x1C1E45, 0.35f);
inline constexpr Color kBackdrop = Color::Rgb(0x1C1E45, 0.8f);

}  // namespace game::theme
