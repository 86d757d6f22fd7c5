#include "bots/MovableViaTarget.h"

#include "monster/MoveHandler.h"
#include "platform/SceneObject.h"

namespace ma {

void MovableViaTarget::Init(ma::MoveHandler& moveHandler, Transform& target) {
    MoveHandler = &moveHandler;
    _target = &target.object();
}

Transform* MovableViaTarget::Target() const {
    SceneObject* target = _target.get();
    return target ? &target->transform() : nullptr;
}

}  // namespace ma
