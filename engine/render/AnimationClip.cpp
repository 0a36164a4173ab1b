/*
 * Evaluates keyframe channels and writes the results into transforms. Each channel yields a Vec4
 * at a given time, which is then applied as a position, rotation or scale. A clip can pose a
 * hierarchy once at a chosen time, or play through a tween that looks its nodes up once and
 * applies its channels at each step.
 */
#include "engine/render/AnimationClip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using Property = AnimationChannel::Property;
using Interpolation = AnimationChannel::Interpolation;

Quat AsRotation(Vec4 xyzw) {
    const Quat rotation(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
    const float length = glm::length(rotation);
    // A quaternion of almost no length has no direction to normalize, and dividing by it would
    // give unusable numbers.
    return length > 1e-6f ? rotation / length : kNoRotation;
}

/// The curve through two keys, with their tangents scaled to the time between them.
Vec4 Hermite(Vec4 from, Vec4 tangentOut, Vec4 to, Vec4 tangentIn, float span, float t) {
    // At t = 0 the weights leave just `from`, at t = 1 just `to`. Halfway they are 0.5 for both
    // values, and 0.125 and -0.125 for the scaled tangents.
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * from + (t3 - 2 * t2 + t) * span * tangentOut + (-2 * t3 + 3 * t2) * to +
           (t3 - t2) * span * tangentIn;
}

void Apply(const AnimationChannel& channel, Transform& node, float time) {
    const Vec4 value = channel.Sample(time);
    switch (channel.property) {
        case Property::Position:
            node.SetLocalPosition(Vec3(value));
            break;
        case Property::Rotation:
            node.localRotation = AsRotation(value);
            break;
        case Property::Scale:
            node.localScale = Vec3(value);
            break;
    }
}

}  // namespace

Vec4 AnimationChannel::Sample(float time) const {
    const bool cubic = interpolation == Interpolation::CubicSpline;
    // The value sits in the middle of a cubic key's three entries: key 2 has its value at index 7.
    const auto valueAt = [&](std::size_t key) { return values[cubic ? 3 * key + 1 : key]; };
    if (times.empty()) return Vec4(0);
    // The first key later than `time`, so a time exactly on a key counts as the start of the span
    // after it. With keys at 0, 1 and 3, time 2 gives key 1, a span of 2 and t = 0.5.
    const auto next = std::ranges::upper_bound(times, time);
    if (next == times.begin()) return valueAt(0);
    if (next == times.end()) return valueAt(times.size() - 1);

    const std::size_t key = next - times.begin() - 1;
    const float span = times[key + 1] - times[key];
    const float t = span > 0 ? (time - times[key]) / span : 1;
    switch (interpolation) {
        case Interpolation::Step:
            return valueAt(key);
        case Interpolation::CubicSpline:
            // The next key's tangent in is stored before its value, hence index 4 ahead of 3.
            return Hermite(values[3 * key + 1], values[3 * key + 2], values[3 * key + 4], values[3 * key + 3],
                           span, t);
        case Interpolation::Linear:
            break;
    }
    if (property != Property::Rotation) return glm::mix(valueAt(key), valueAt(key + 1), t);
    // Rotations turn along the arc between the keys, as mixing their components would make the
    // speed uneven. Cubic ones are mixed by component above and normalized when applied.
    const Quat turned = glm::slerp(AsRotation(valueAt(key)), AsRotation(valueAt(key + 1)), t);
    return {turned.x, turned.y, turned.z, turned.w};
}

void AnimationClip::Sample(Transform& root, float time) const {
    for (const AnimationChannel& channel : channels) {
        if (Transform* node = channel.target.empty() ? &root : root.Find(channel.target))
            Apply(channel, *node, time);
    }
}

Tween AnimationClip::Play(std::shared_ptr<const AnimationClip> clip, GameObject& object) {
    std::vector<Ref<Transform>> nodes;
    for (const AnimationChannel& channel : clip->channels) {
        Transform* node =
            channel.target.empty() ? object.transform() : object.transform()->Find(channel.target);
        if (!node)
            Log::Warning("\"", object.name, "\" has no \"", channel.target, "\" for \"", clip->name, "\"");
        // A missing node is stored as null too, so that `nodes[i]` keeps matching `channels[i]`.
        nodes.emplace_back(node);
    }
    // Read before the lambda's capture moves `clip` away, since arguments may be evaluated in
    // either order.
    const float duration = clip->duration;
    return Tweens::Progress(&object, duration,
                            [clip = std::move(clip), nodes = std::move(nodes), duration](float t) {
                                for (std::size_t i = 0; i < nodes.size(); ++i) {
                                    if (Transform* node = nodes[i])
                                        Apply(clip->channels[i], *node, t * duration);
                                }
                            })
        .SetEase(Ease::Linear);
}

}  // namespace engine
