/*
 * Blends the mover's direction toward the flattened heading to the target, and leaves it alone
 * while either is missing.
 */
#include "bots/MoveTowardTarget.h"

#include "monster/MoveHandler.h"
#include "platform/Numbers.h"
#include "platform/Transform.h"

namespace ma {

void MoveTowardTarget::Move() {
    ma::MoveHandler* mover = MoveHandler.get();
    const Transform* target = Target();
    if (!mover || !target) return;
    const Vector3 d = (target->position() - mover->transform().position()).normalized();
    const Vector3 goal{d.x, 0.0f, d.z};
    // At speed 3 and a 0.02 s frame t is 0.06; the clamp keeps a long frame from overshooting the
    // goal.
    const float t = Clamp01(time().deltaTime() * _reactionSpeed);
    mover->MovementDirection = Vector3::LerpUnclamped(mover->MovementDirection, goal, t);
}

}  // namespace ma
