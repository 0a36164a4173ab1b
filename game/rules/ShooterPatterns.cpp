/*
 * Reads tower storeys from small pictures, finds which storeys may follow one another and chooses
 * the colours of the shot cubes. ScanPattern turns white pixel pairs into half-unit positions, and
 * AdaptedPatternCandidates compares those positions in whole units, the current top row against
 * each candidate's bottom row. SameColor serves both the white test and the colour matching. When
 * nothing matches, the choosers fall back to pattern 0 or to every default colour.
 */
#include "game/rules/ShooterPatterns.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {
namespace {

constexpr float kColorTolerance = 1e-10f;

bool IsWhite(const engine::Bitmap& image, int x, int y) {
    return SameColor(image.GetPixel(x, y), engine::kWhite);
}

bool SharesAColumn(const std::vector<float>& top, const std::vector<float>& bottom) {
    // Blocks at 1.0 and 1.5 share column 1, while 1.5 and 2.0 do not share one, although they
    // stand just as close.
    return std::ranges::any_of(top, [&](float x) {
        return std::ranges::any_of(bottom, [&](float other) { return std::trunc(x) == std::trunc(other); });
    });
}

}  // namespace

int CubeShooterPattern::BlockCount() const {
    return std::accumulate(Points.begin(), Points.end(), 0,
                           [](int sum, const std::vector<float>& row) { return sum + std::ssize(row); });
}

CubeShooterPattern ScanPattern(const engine::Bitmap& image) {
    CubeShooterPattern pattern;
    pattern.Points.resize(std::max(image.height, 0));
    for (int y = 0; y < image.height; ++y) {
        // Ends one short of the width because the pixel to the right is read too. White columns 2
        // to 5 give blocks at 1.0 and 2.0.
        for (int x = 0; x < image.width - 1;) {
            if (IsWhite(image, x, y) && IsWhite(image, x + 1, y)) {
                pattern.Points[y].push_back(x * 0.5f);
                x += 2;
            } else {
                ++x;
            }
        }
    }
    return pattern;
}

int ClampPatternID(int id, int count) {
    // Without patterns the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    return count <= 0 ? 0 : std::clamp(id, 0, count - 1);
}

std::vector<int> AdaptedPatternCandidates(const std::vector<CubeShooterPattern>& patterns,
                                          int currentPatternID) {
    if (patterns.empty()) return {0};
    const int current = ClampPatternID(currentPatternID, std::ssize(patterns));
    const auto& rows = patterns[current].Points;
    std::vector<int> candidates;
    // The test on `rows` guards the `rows.back()` below; a current pattern without rows goes
    // straight to the fallback.
    for (int id = 0; id < std::ssize(patterns) && !rows.empty(); ++id) {
        if (id == current || patterns[id].Points.empty()) continue;
        if (SharesAColumn(rows.back(), patterns[id].Points.front())) candidates.push_back(id);
    }
    if (candidates.empty()) candidates.push_back(0);
    return candidates;
}

bool SameColor(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // The tolerance only absorbs float noise: a step of 1/255 in one channel already squares to
    // about 1.5e-5.
    return dr * dr + dg * dg + db * db + da * da < kColorTolerance;
}

std::vector<int> PossibleColorIndexes(const std::vector<engine::Color>& lastLevelColors,
                                      const std::vector<engine::Color>& defaultColors) {
    std::vector<int> indexes;
    for (const engine::Color color : lastLevelColors) {
        for (int i = 0; i < std::ssize(defaultColors); ++i) {
            // An index already taken is passed over, so a repeated colour can take a later
            // duplicate: with defaults red, red, blue, two reds give 0 and 1, and a third adds
            // nothing.
            if (SameColor(defaultColors[i], color) && std::ranges::find(indexes, i) == indexes.end()) {
                indexes.push_back(i);
                break;
            }
        }
    }
    if (indexes.empty()) {
        indexes.resize(defaultColors.size());
        std::iota(indexes.begin(), indexes.end(), 0);
    }
    return indexes;
}

}  // namespace game
