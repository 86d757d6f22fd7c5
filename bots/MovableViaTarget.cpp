/*
 * Binds a strategy to its mover and target; the target is kept as its scene object and the
 * transform is looked up on each call.
 */
#include "bots/MovableViaTarget.h"

#include "monster/MoveHandler.h"
#include "platform/SceneObject.h"

namespace ma {

void MovableViaTarget::Init(ma::MoveHandler& moveHandler, Transform& target) {
    MoveHandler = &moveHandler;
    _target = &target.object();
}

Transform* MovableViaTarget::Target() const {
    return TransformOf(_target);
}

}  // namespace ma
