#pragma once

#include <vector>

#include "foundations/ObjectPoolBehaviour.h"
#include "foundations/PoolQueues.h"
#include "platform/Template.h"

namespace ma {

// Like ObjectPool, except that each new object is made from a uniformly random entry of
// _templates, drawn from the engine's random source.
class RandomObjectPool : public ObjectPoolBehaviour {
public:
    // Each carries a PooledObject, which learns its owner.
    std::vector<Template> _templates;
    // At least 0; a negative value is replaced at creation by INT_MAX, no cap.
    int _maxAmount = 0;

    // nullptr, with a logged error, when a new object is due and there are no templates.
    SceneObject* GetObject() override;
    // Nothing checks whether the object came from this pool or is already idle: callers
    // return each hand-out once.
    void ReturnObject(SceneObject& object) override;

    void OnCreate() override;

private:
    PoolQueues queues_;
};

}  // namespace ma
