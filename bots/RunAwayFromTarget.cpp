/*
 * Blends the mover's direction toward the target's forward vector; the bot's own position plays no
 * part.
 */
#include "bots/RunAwayFromTarget.h"

#include "monster/MoveHandler.h"
#include "platform/Numbers.h"
#include "platform/Transform.h"

namespace ma {

void RunAwayFromTarget::Move() {
    ma::MoveHandler* mover = MoveHandler.get();
    const Transform* target = Target();
    if (!mover || !target) return;
    const Vector3 goal = target->forward();
    // At speed 5 and a 0.02 s frame t is 0.1, a tenth of the remaining gap.
    const float t = Clamp01(time().deltaTime() * _reactionSpeed);
    mover->MovementDirection = Vector3::LerpUnclamped(mover->MovementDirection, goal, t);
}

}  // namespace ma
