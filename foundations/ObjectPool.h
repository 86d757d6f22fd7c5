#pragma once

#include "foundations/ObjectPoolBehaviour.h"
#include "foundations/PoolQueues.h"
#include "platform/Template.h"

namespace ma {

// A pool of objects made from one template, capped at _maxAmount + 1 objects (see PoolQueues).
// Objects are never destroyed by the pool; they live as long as its scene.
class ObjectPool : public ObjectPoolBehaviour {
public:
    // Carries a PooledObject, which learns its owner.
    Template _template;
    // At least 0; a negative value is replaced at creation by INT_MAX, no cap.
    int _maxAmount = 0;

    SceneObject* GetObject() override;
    // Nothing checks whether the object came from this pool or is already idle: callers
    // return each hand-out once.
    void ReturnObject(SceneObject& object) override;

    void OnCreate() override;

private:
    PoolQueues queues_;
};

}  // namespace ma
