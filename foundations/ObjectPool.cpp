/*
 * Hands out an idle object if there is one, else makes one from the template while the cap allows,
 * else takes back the oldest and tries again. PoolQueues keeps the state; this class supplies the
 * template and the cap.
 */
#include "foundations/ObjectPool.h"

#include <climits>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace ma {

SceneObject* ObjectPool::GetObject() {
    if (SceneObject* idle = queues_.HandOutIdle()) return idle;
    if (queues_.MayMakeNew(_maxAmount)) {
        return &queues_.AdoptNew(*this, engine().Instantiate(_template));
    }
    // The recycled object joins the idle queue, where the repeated call finds it. If it had been
    // destroyed, its entry is dropped instead and the call may make a replacement.
    queues_.RecycleOldest(*this);
    return GetObject();
}

void ObjectPool::ReturnObject(SceneObject& object) {
    queues_.Return(object);
}

void ObjectPool::OnCreate() {
    ExpectConfigured();
    if (_maxAmount < 0) _maxAmount = INT_MAX;
    queues_.Reset(object());
}

}  // namespace ma
