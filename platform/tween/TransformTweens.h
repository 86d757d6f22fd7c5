#pragma once

#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

class Transform;

// Tweens of a transform on its engine's tween engine, linked to the transform's object so that
// they end silently when it is destroyed.
TweenHandle TweenPosition(Transform& transform, Vector3 end, float duration);
TweenHandle TweenLocalPosition(Transform& transform, Vector3 end, float duration);
TweenHandle TweenLocalScale(Transform& transform, Vector3 end, float duration);
TweenHandle TweenLocalScale(Transform& transform, float uniformEnd, float duration);
// Turns the shortest way to the local Euler angles `endDegrees`.
TweenHandle TweenLocalRotation(Transform& transform, Vector3 endDegrees, float duration);
TweenHandle TweenRotation(Transform& transform, Quaternion end, float duration);
// Jumps the world position to `end` in `numJumps` arcs of height `jumpPower`.
TweenHandle TweenJump(Transform& transform, Vector3 end, float jumpPower, int numJumps,
                      float duration);
TweenHandle TweenLocalJump(Transform& transform, Vector3 end, float jumpPower, int numJumps,
                           float duration);
TweenHandle TweenPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
TweenHandle TweenPunchPosition(Transform& transform, Vector3 punch, float duration,
                               int vibrato = 10, float elasticity = 1.0f);
TweenHandle TweenShakePosition(Transform& transform, float strength, float duration,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
TweenHandle TweenShakeScale(Transform& transform, float strength, float duration, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
TweenHandle TweenShakeRotation(Transform& transform, float strength, float duration,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

}  // namespace ma
