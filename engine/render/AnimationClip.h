#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Transform;

/// One property of one node, as keys in time.
struct AnimationChannel {
    enum class Property { Position, Rotation, Scale };
    enum class Interpolation { Step, Linear, CubicSpline };

    /// The node's path of names below the animated object, such as "Lid" or "Body/Lid"; empty for the
    /// animated object itself.
    std::string target;
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    /// Seconds, ascending, at least one.
    std::vector<float> times;
    /// A value per key: xyz, or a rotation's xyzw. A cubic spline has three per key: the tangent in, the
    /// value and the tangent out.
    std::vector<Vec4> values;

    /// Before the first key and after the last one the value holds.
    Vec4 Sample(float time) const;
};

/// Keyframe animation of a model's nodes under a name, which an `Animator` plays as a trigger.
struct AnimationClip {
    std::string name;
    /// Seconds, the time of the last key of any channel.
    float duration = 0;
    std::vector<AnimationChannel> channels;

    /// Poses the nodes below `root` as they stand at `time`. Nodes that are not there are left out.
    void Sample(Transform& root, float time) const;
    /// Plays the clip once on `object`, from its start; the tween ends with the clip.
    static Tween Play(std::shared_ptr<const AnimationClip> clip, GameObject& object);
};

}  // namespace engine
