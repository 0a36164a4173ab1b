/*
 * Builds tweens that move, turn, scale, shake and punch a Transform. Most go through FromStart,
 * which captures the starting value once and computes each pose from it and the eased progress.
 * Paths, shakes and punches cut that progress into equal pieces with Segment. Shakes draw their
 * random targets while being built, so loops repeat the same motion.
 */
#include "engine/tween/TransformTweens.h"

#include <numbers>

#include "engine/core/Random.h"

namespace engine {
namespace {

/// Hands `apply` the value that `read` gave when the tween began, and the progress.
Tween FromStart(Transform* transform, float duration, auto read, auto apply) {
    return Tweens::Progress(transform, duration,
                            [=, start = std::optional<decltype(read())>()](float t) mutable {
                                // Read on the first call rather than at creation, so a delayed or
                                // queued tween starts from where the object is by then; later
                                // loops reuse the value.
                                if (!start) start = read();
                                apply(*start, t);
                            });
}

Tween FromLocalPosition(Transform* transform, float duration, auto positionAt) {
    return FromStart(
        transform, duration, [transform] { return transform->localPosition(); },
        [=](Vec3 start, float t) { transform->SetLocalPosition(positionAt(start, t)); });
}

/// Which of `count` equal segments `t` falls in, and how far into it.
std::pair<int, float> Segment(float t, int count) {
    // At t = 1 with four segments the raw index is 4; the clamp makes it 3, so the fraction
    // becomes 1 instead of starting a segment that does not exist.
    const int index = std::clamp(static_cast<int>(t * count), 0, count - 1);
    return {index, t * count - index};
}

// Gives from at t = 0 and to at t = 1; the outer points only shape the slope, which at from is
// half of to - before.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 quadratic = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cubic = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (quadratic + t * cubic));
}

/// How far a punch has swung at `t`: out and under, dying away over `swings` swings.
float PunchReach(float t, int swings, float elasticity) {
    if (t >= 1) return 0;
    const auto [swing, within] = Segment(t, swings);
    // With 4 swings and elasticity 0.5 the peaks are 1, -0.375, 0.5 and -0.125. The sine is zero
    // where swings meet, so the sign changes without a jump.
    const float reach = (1 - static_cast<float>(swing) / swings) * (swing % 2 == 0 ? 1 : -elasticity);
    return reach * std::sin(within * std::numbers::pi_v<float>);
}

// At least one swing, since PunchReach divides by the count; 0.25 seconds at vibrato 10 gives 2.
int Swings(float duration, int vibrato) {
    return std::max(1, static_cast<int>(duration * vibrato));
}

}  // namespace

Tween TweenPosition(Transform* transform, Vec3 end, float duration) {
    return Tweens::To(
        transform, [transform] { return transform->position(); },
        [transform](Vec3 value) { transform->SetPosition(value); }, end, duration);
}

Tween TweenLocalPosition(Transform* transform, Vec3 end, float duration) {
    // A jump of zero power is a straight line.
    return TweenLocalJump(transform, end, 0, duration);
}

Tween TweenLocalY(Transform* transform, float end, float duration) {
    return FromLocalPosition(transform, duration, [=](Vec3 start, float t) {
        // x and z are taken as they are now, so another tween can drive them meanwhile.
        const Vec3 now = transform->localPosition();
        return Vec3(now.x, Lerp(start.y, end, t), now.z);
    });
}

Tween TweenPath(Transform* transform, std::vector<Vec3> waypoints, float duration) {
    // Segment needs a count of at least one, so an empty path gets a tween that moves nothing.
    if (waypoints.empty()) return Tweens::Progress(transform, duration, nullptr);
    const auto follow = [transform, waypoints](Vec3 start, float t) {
        const int count = static_cast<int>(waypoints.size());
        // Point 0 is the start and point n is waypoint n - 1; indices past either end repeat the
        // end point, giving the outer segments their missing neighbours.
        const auto point = [&](int i) { return i <= 0 ? start : waypoints[std::min(i, count) - 1]; };
        const auto [i, within] = Segment(t, count);
        transform->SetPosition(CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), within));
    };
    return FromStart(
        transform, duration, [transform] { return transform->position(); }, follow);
}

Tween TweenLocalJump(Transform* transform, Vec3 end, float power, float duration) {
    return FromLocalPosition(transform, duration, [=](Vec3 start, float t) {
        // The lift peaks at t = 0.5, where 4 * t * (1 - t) is 1; with power 2 it is 1.5 at t =
        // 0.25.
        return Lerp(start, end, t) + Vec3(0, 4 * power * t * (1 - t), 0);
    });
}

Tween TweenShakePosition(Transform* transform, float duration, float strength, int vibrato,
                         float randomness) {
    // The first and last offsets stay zero so that the shake begins and ends at rest; two segments
    // are the fewest that leave one offset to move.
    const int shakes = std::max(2, static_cast<int>(duration * vibrato));
    std::vector<Vec3> offsets(shakes + 1, Vec3(0));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < shakes; ++i) {
        offsets[i] = Euler({0, 0, angle}) * Vec3(strength, 0, 0);
        angle += 180 + Random::Range(-randomness, randomness);
    }
    const auto shaken = [offsets, shakes](Vec3 start, float t) {
        const auto [i, within] = Segment(t, shakes);
        return start + Lerp(offsets[i], offsets[i + 1], within);
    };
    return FromLocalPosition(transform, duration, shaken).SetEase(Ease::Linear);
}

Tween TweenLocalRotation(Transform* transform, Quat end, float duration) {
    return Tweens::Field(transform, transform->localRotation, end, duration);
}

Tween TweenLocalSpin(Transform* transform, Vec3 degrees, float duration) {
    // The angles are scaled before they become a rotation, so 720 degrees makes two full turns,
    // which a blend between two quaternions would lose.
    return FromStart(
        transform, duration, [transform] { return transform->localRotation; },
        [=](Quat start, float t) { transform->localRotation = start * Euler(degrees * t); });
}

Tween TweenWorldSpin(Transform* transform, Vec3 degrees, float duration) {
    return FromStart(
        transform, duration, [transform] { return transform->rotation(); },
        [=](Quat start, float t) { transform->SetRotation(Euler(degrees * t) * start); });
}

Tween TweenShakeRotation(Transform* transform, float duration, Vec3 degrees, int vibrato, float randomness) {
    const int shakes = std::max(2, static_cast<int>(duration * vibrato));
    std::vector<Vec3> turns(shakes + 1, Vec3(0));
    float side = Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    for (int i = 1; i < shakes; ++i) {
        const float fade = 1 - static_cast<float>(i) / shakes;
        // Randomness 90 draws a factor between 0.5 and 1. With four shakes, fade is 0.75, 0.5 and
        // 0.25.
        const float reach = 1 - Random::Range(0.0f, std::clamp(randomness, 0.0f, 180.0f) / 180);
        turns[i] = degrees * (side * reach * fade);
        side = -side;
    }
    const auto shaken = [transform, turns, shakes](Quat start, float t) {
        const auto [i, within] = Segment(t, shakes);
        transform->localRotation = start * Euler(Lerp(turns[i], turns[i + 1], within));
    };
    return FromStart(
               transform, duration, [transform] { return transform->localRotation; }, shaken)
        .SetEase(Ease::Linear);
}

Tween TweenScale(Transform* transform, Vec3 end, float duration) {
    return Tweens::Field(transform, transform->localScale, end, duration);
}

Tween TweenScale(Transform* transform, float end, float duration) {
    return TweenScale(transform, Vec3(end), duration);
}

Tween TweenPunchScale(Transform* transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    const int swings = Swings(duration, vibrato);
    // PunchReach is 0 at t = 1, so the scale ends on its starting value. The default ease stays,
    // so early swings pass faster than late ones.
    const auto spring = [=](Vec3 start, float t) {
        transform->localScale = start + punch * PunchReach(t, swings, elasticity);
    };
    return FromStart(
        transform, duration, [transform] { return transform->localScale; }, spring);
}

Tween TweenPunchRotation(Transform* transform, Vec3 degrees, float duration, int vibrato, float elasticity) {
    const int swings = Swings(duration, vibrato);
    // Each frame turns from the starting rotation, so swings do not pile up.
    const auto spring = [=](Quat start, float t) {
        transform->localRotation = start * Euler(degrees * PunchReach(t, swings, elasticity));
    };
    return FromStart(
        transform, duration, [transform] { return transform->localRotation; }, spring);
}

}  // namespace engine
