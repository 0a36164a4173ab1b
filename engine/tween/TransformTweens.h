#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween TweenPosition(Transform* transform, Vec3 end, float duration);
Tween TweenLocalPosition(Transform* transform, Vec3 end, float duration);
Tween TweenLocalY(Transform* transform, float end, float duration);
/// Through the world positions `waypoints` on a Catmull-Rom curve that starts where the object is.
Tween TweenPath(Transform* transform, std::vector<Vec3> waypoints, float duration);
/// To a local position in one arc that is `power` high.
Tween TweenLocalJump(Transform* transform, Vec3 end, float power, float duration);
/// Jitters `vibrato` times a second, turning back by up to `randomness` degrees off the opposite way.
Tween TweenShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness);

Tween TweenLocalRotation(Transform* transform, Quat end, float duration);
/// Adds Euler angles, which may exceed a full turn, about the object's own axes.
Tween TweenLocalSpin(Transform* transform, Vec3 degrees, float duration);
/// Adds Euler angles about the world's axes.
Tween TweenWorldSpin(Transform* transform, Vec3 degrees, float duration);
/// Turns back and forth by up to `degrees`, `vibrato` times a second, dying away; each turn falls short of
/// the last by up to `randomness` degrees in 180.
Tween TweenShakeRotation(Transform* transform, float duration, Vec3 degrees, int vibrato, float randomness);

Tween TweenScale(Transform* transform, Vec3 end, float duration);
Tween TweenScale(Transform* transform, float end, float duration);
/// Springs out by `punch` and back, `vibrato` swings a second; `elasticity` is how far it swings under.
Tween TweenPunchScale(Transform* transform, Vec3 punch, float duration, int vibrato, float elasticity);
/// The same with Euler angles about the object's own axes.
Tween TweenPunchRotation(Transform* transform, Vec3 degrees, float duration, int vibrato, float elasticity);

}  // namespace engine
