/*
 * Turns the count of cubes collected in one swipe into a praise word with its look, and into the
 * text of the number.
 */
#include "game/rules/ComboPraise.h"

namespace game {
namespace {

constexpr int kOneMarkFrom = 12;
constexpr int kTwoMarksFrom = 19;

}  // namespace

std::optional<PraiseLook> PraiseFor(int combo, const ComboThresholds& thresholds) {
    // When two thresholds are equal, the earlier test wins.
    if (combo == thresholds.nice) return PraiseLook{Praise::Nice, "Feedback.Nice", 1, 0.6f, false};
    if (combo == thresholds.great) return PraiseLook{Praise::Great, "Feedback.Great", 1.3f, 0.8f, true};
    if (combo == thresholds.amazing) return PraiseLook{Praise::Amazing, "Feedback.Amazing", 1.7f, 1.2f, true};
    return std::nullopt;
}

std::string ComboCountText(int combo) {
    // So 11 gives "11", 18 gives "18!" and 19 gives "19!!".
    const char* marks = combo >= kTwoMarksFrom ? "!!" : combo >= kOneMarkFrom ? "!" : "";
    return std::to_string(combo) + marks;
}

}  // namespace game
