#pragma once

#include "bots/Movable.h"
#include "platform/Object.h"

namespace ma {

class SceneObject;
class Transform;

// A strategy that steers relative to another monster.
class MovableViaTarget : public Movable {
public:
    using Movable::Init;
    virtual void Init(ma::MoveHandler& moveHandler, Transform& target);

    // The monster steered against, or none.
    Transform* Target() const;

private:
    Ref<SceneObject> _target;
};

}  // namespace ma
