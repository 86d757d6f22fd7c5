#pragma once

#include "foundations/IObjectPoolNotifier.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class ObjectPoolBehaviour;

// Sits on every pooled object: knows the pool that made it, turns the pool's notifications into
// configured events and lets the object send itself back.
class PooledObject : public Component, public IObjectPoolNotifier {
public:
    ConfiguredEvent<> OnEnqueued;
    // Raised at every hand-out from the idle queue; not when the object is first made.
    ConfiguredEvent<> OnDequeued;

    void Init(ObjectPoolBehaviour& objectPool);
    // Back to the owner; called by configured listeners, for example when the object's task ends.
    void ReturnToPool();
    ObjectPoolBehaviour* Owner() const { return owner_.get(); }

    void OnCreatedOrDequeuedFromPool(bool created) override;
    void OnEnqueuedToPool() override;

private:
    Ref<ObjectPoolBehaviour> owner_;
};

}  // namespace ma
