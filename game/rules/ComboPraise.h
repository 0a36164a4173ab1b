#pragma once

#include <optional>
#include <string>

namespace game {

// What the HUD says about the cubes collected in one swipe. Nothing here knows about the screen.

/// The combo counts that earn a word, each on exactly that count.
struct ComboThresholds {
    int nice = 5;
    int great = 10;
    int amazing = 18;
};

enum class Praise { Nice, Great, Amazing };

/// How a praise word shows.
struct PraiseLook {
    Praise praise;
    /// The translation key of the word.
    const char* key;
    float countScale;
    float wordScale;
    /// Whether the pop of the word before it is cut short.
    bool cutsPreviousPop;
};

/// The count shows from this many cubes on.
inline constexpr int kComboShownFrom = 5;

/// The word earned on exactly this count, tested in the order nice, great, amazing.
std::optional<PraiseLook> PraiseFor(int combo, const ComboThresholds& thresholds);
/// The count as the HUD writes it: "!" from 12 cubes, "!!" from 19.
std::string ComboCountText(int combo);

}  // namespace game
