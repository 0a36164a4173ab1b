/*
 * Turns linear progress into eased progress. Evaluate settles the ends and the linear case, then
 * splits the enum value into a family and a direction. EaseIn computes the In shape, and the Out
 * and InOut shapes are reflections of it, so a family needs only one curve.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// `Ease` lists each family as In, Out, InOut; the last two are mirrored from the first.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

// Four parabolas of equal steepness, 7.5625 being 2.75 squared, that meet at height 1: at t = 1 /
// 2.75 the first gives 1 and the second 0.25 + 0.75.
float BounceOut(float t) {
    const auto arc = [t](float center, float floor) {
        const float x = t - center / 2.75f;
        return 7.5625f * x * x + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, bool halfOfInOut) {
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * kPi / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            // Gives about 0.001 at t = 0, so Evaluate has to return the exact 0 itself.
            return std::exp2(10 * t - 10);
        case Family::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Family::Back: {
            const float overshoot = halfOfInOut ? 1.70158f * 1.525f : 1.70158f;
            return t * t * ((overshoot + 1) * t - overshoot);
        }
        case Family::Elastic: {
            const float period = halfOfInOut ? 0.45f : 0.3f;
            return std::exp2(10 * t - 10) * std::cos((t - 1) * 2 * kPi / period);
        }
        case Family::Bounce:
            return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // InOutCubic is 9, so index is 8: 8 / 3 picks Cubic and 8 % 3 = 2 picks InOut. Reordering
    // either enum breaks this.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, t, false);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, false);
    return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

}  // namespace engine
