/*
 * Builds tweens of a transform's properties from getter and setter lambdas, handed to the engine's
 * To, Jump, Punch and Shake. The lambdas hold the transform by reference, so the handle goes
 * through Linked before the caller gets it: the engine tests a tween's target before moving it and
 * kills the tween silently once the target is gone.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/Engine.h"
#include "platform/tween/TweenEngine.h"

namespace ma {

namespace {
TweenEngine& TweensOf(Transform& t) {
    return t.object().engine().tweens();
}

// The link is set before the handle is returned, so no update can come between making the tween
// and linking it.
TweenHandle Linked(Transform& t, TweenHandle handle) {
    handle.SetLink(Ref<const Object>(&t.object()));
    return handle;
}
}  // namespace

// Getter and setter must use the same space. Here it is world space, so a parent that moves
// meanwhile does not carry the end point along.
TweenHandle TweenPosition(Transform& t, Vector3 end, float duration) {
    return Linked(t, TweensOf(t).To([&t] { return t.position(); },
                                    [&t](Vector3 v) { t.SetPosition(v); }, end, duration));
}

TweenHandle TweenLocalPosition(Transform& t, Vector3 end, float duration) {
    return Linked(t, TweensOf(t).To([&t] { return t.localPosition(); },
                                    [&t](Vector3 v) { t.SetLocalPosition(v); }, end, duration));
}

TweenHandle TweenLocalScale(Transform& t, Vector3 end, float duration) {
    return Linked(t, TweensOf(t).To([&t] { return t.localScale(); },
                                    [&t](Vector3 v) { t.SetLocalScale(v); }, end, duration));
}

// Delegates to the vector overload, which also does the linking.
TweenHandle TweenLocalScale(Transform& t, float uniformEnd, float duration) {
    return TweenLocalScale(t, Vector3(uniformEnd, uniformEnd, uniformEnd), duration);
}

// The angles become a quaternion here, before the tween exists, so whole turns are lost: 360
// degrees about one axis is the same rotation as 0 and does not spin the transform.
TweenHandle TweenLocalRotation(Transform& t, Vector3 endDegrees, float duration) {
    return Linked(t, TweensOf(t).To([&t] { return t.localRotation(); },
                                    [&t](Quaternion q) { t.SetLocalRotation(q); },
                                    Quaternion::Euler(endDegrees), duration));
}

TweenHandle TweenRotation(Transform& t, Quaternion end, float duration) {
    return Linked(t, TweensOf(t).To([&t] { return t.rotation(); },
                                    [&t](Quaternion q) { t.SetRotation(q); }, end, duration));
}

TweenHandle TweenJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration) {
    return Linked(
        t, TweensOf(t).Jump([&t] { return t.position(); }, [&t](Vector3 v) { t.SetPosition(v); },
                            end, jumpPower, numJumps, duration));
}

// Differs from TweenJump in the space: `end` and the arcs are relative to the parent and move with
// it.
TweenHandle TweenLocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps,
                           float duration) {
    return Linked(t, TweensOf(t).Jump([&t] { return t.localPosition(); },
                                      [&t](Vector3 v) { t.SetLocalPosition(v); }, end, jumpPower,
                                      numJumps, duration));
}

TweenHandle TweenPunchScale(Transform& t, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
    return Linked(t, TweensOf(t).Punch([&t] { return t.localScale(); },
                                       [&t](Vector3 v) { t.SetLocalScale(v); }, punch, duration,
                                       vibrato, elasticity));
}

TweenHandle TweenPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato,
                               float elasticity) {
    return Linked(t, TweensOf(t).Punch([&t] { return t.localPosition(); },
                                       [&t](Vector3 v) { t.SetLocalPosition(v); }, punch, duration,
                                       vibrato, elasticity));
}

// A shake writes the value read at its start plus an offset, so a local position set by other code
// while it runs is overwritten, and the end puts the start value back.
TweenHandle TweenShakePosition(Transform& t, float strength, float duration, int vibrato,
                               float randomness, bool fadeOut) {
    return Linked(t, TweensOf(t).Shake([&t] { return t.localPosition(); },
                                       [&t](Vector3 v) { t.SetLocalPosition(v); }, strength,
                                       duration, vibrato, randomness, fadeOut));
}

TweenHandle TweenShakeScale(Transform& t, float strength, float duration, int vibrato,
                            float randomness, bool fadeOut) {
    return Linked(t, TweensOf(t).Shake([&t] { return t.localScale(); },
                                       [&t](Vector3 v) { t.SetLocalScale(v); }, strength, duration,
                                       vibrato, randomness, fadeOut));
}

// Works on Euler angles, not the quaternion, because a shake adds vector offsets to its start
// value; `strength` is therefore in degrees.
TweenHandle TweenShakeRotation(Transform& t, float strength, float duration, int vibrato,
                               float randomness, bool fadeOut) {
    return Linked(t, TweensOf(t).Shake([&t] { return t.localEulerAngles(); },
                                       [&t](Vector3 v) { t.SetLocalEulerAngles(v); }, strength,
                                       duration, vibrato, randomness, fadeOut));
}

}  // namespace ma
