/*
 * Links an object to its pool: PoolQueues calls Init once the object is made, and ReturnToPool
 * then goes through that owner, which calls back into OnEnqueuedToPool before the object is
 * deactivated.
 */
#include "foundations/PooledObject.h"

#include "foundations/ObjectPoolBehaviour.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace ma {

void PooledObject::Init(ObjectPoolBehaviour& objectPool) {
    owner_ = &objectPool;
}

void PooledObject::ReturnToPool() {
    ObjectPoolBehaviour* owner = owner_.get();
    if (!owner) {
        engine().log().Error("PooledObject '" + object().name() + "' has no pool to return to");
        return;
    }
    owner->ReturnObject(object());
}

// The flag is not needed: PoolQueues notifies the handed-out object's own components with false,
// and sends true to those on the pool's object.
void PooledObject::OnCreatedOrDequeuedFromPool(bool /*created*/) {
    OnDequeued.Invoke();
}

void PooledObject::OnEnqueuedToPool() {
    OnEnqueued.Invoke();
}

}  // namespace ma
