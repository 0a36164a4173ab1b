/*
 * Computes the cube shooter's figures: gaps between shots, the dissolve look, payouts, skin
 * offers, checkpoints, icon counts and curve values. ShotPace::For settles the pace once from the
 * cube count, and Gap then draws each wait from it. The other functions stand alone and keep no
 * state, and several clamp their result or widen to 64 bits so that extreme counts stay in range.
 */
#include "game/rules/ShooterPace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Saturating.h"

namespace game {
namespace {

constexpr float kSlowGap = 0.06f;
constexpr float kGapFall = 0.02f;
constexpr int kSlowUpTo = 100;
constexpr float kFallOver = 100;
constexpr float kDissolveSpan = 3.2f;
constexpr float kDissolveFull = -1;
constexpr int kPlainPayEvery = 4;
constexpr int kCheckpointStep = 20;
constexpr float kCheckpointLead = 7;
constexpr int kCubesPerIcon = 3;
constexpr int kMostIcons = 30;

}  // namespace

ShotPace ShotPace::For(int cubes) {
    ShotPace pace;
    pace.fast = cubes >= kFastVersionCubes;
    // In floats: 150 cubes are halfway down to the shortest gap, not still at the longest.
    const float past = static_cast<float>(std::max(cubes, kSlowUpTo) - kSlowUpTo) / kFallOver;
    // 150 cubes give half the fall, a gap of 0.05; the cap on `past` holds the gap at 0.04 from
    // 200 cubes on.
    pace.timeBetweenCube = kSlowGap - kGapFall * std::min(1.0f, past);
    return pace;
}

float ShotPace::Gap(float random01) const {
    if (fast) return kFastGap;
    const float shortest = timeBetweenCube / 2;
    // With a longest gap of 0.06, a roll of 0.5 gives 0.045.
    return shortest + std::clamp(random01, 0.0f, 1.0f) * (timeBetweenCube - shortest);
}

float DissolveValue(float fraction) {
    return (1 - fraction) * kDissolveSpan + kDissolveFull;
}

bool StoreyPays(bool filling, int completed) {
    return filling || completed % kPlainPayEvery == 0;
}

std::optional<int> ShooterSkinOffer(int starsAtBeginning, int bank, int starsPerSkin, int skinCount) {
    // A threshold every 0 stars, or every -5, would be a division by zero or a skin for nothing.
    if (starsPerSkin < 1) return std::nullopt;
    // The 1LL makes the sum and the product below 64-bit. Starting with 25 stars at 10 per skin,
    // the next skin is 3 and its threshold 30, so a bank of 30 brings the offer.
    const long long skin = starsAtBeginning / starsPerSkin + 1LL;
    const long long threshold = skin * starsPerSkin;
    if (bank >= threshold && starsAtBeginning < threshold && skin < skinCount) return static_cast<int>(skin);
    return std::nullopt;
}

int CheckpointFor(float height) {
    // A height of 26 gives 19 / 20, cut to 0, so 20; at 27 it is 1, so 40. Cutting towards zero
    // keeps a tower lower than 7 at 20, where rounding down would give 0.
    return kCheckpointStep +
           kCheckpointStep * static_cast<int>(std::trunc((height - kCheckpointLead) / kCheckpointStep));
}

int CountUpIcons(int shown, int cubes) {
    // Eight new cubes fly 2 icons, as the remainder is dropped; a count that went down flies none.
    return std::clamp(engine::ClampToInt((static_cast<long long>(cubes) - shown) / kCubesPerIcon), 0,
                      kMostIcons);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().first) return keys.front().second;
    if (time >= keys.back().first) return keys.back().second;
    // The two end checks leave a time strictly inside the sorted keys, so `after` has a key before
    // it and is never the end.
    const auto after = std::ranges::upper_bound(keys, time, {}, &std::pair<float, float>::first);
    const auto& [t1, v1] = *after;
    const auto& [t0, v0] = *std::prev(after);
    return t1 == t0 ? v1 : v0 + (v1 - v0) * (time - t0) / (t1 - t0);
}

}  // namespace game
