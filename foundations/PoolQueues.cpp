/*
 * Keeps two queues: the objects a pool has made, whether idle or in use, and the idle ones in
 * order of return. A pool asks HandOutIdle first, then MayMakeNew and AdoptNew, and last
 * RecycleOldest, which leads through the pool's ReturnObject back to Return and so refills the
 * idle queue.
 */
#include "foundations/PoolQueues.h"

#include <limits>

#include "foundations/IObjectPoolNotifier.h"
#include "foundations/ObjectPoolBehaviour.h"
#include "foundations/PooledObject.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace ma {

void PoolQueues::Reset(SceneObject& parent) {
    inactiveObjects.clear();
    _parentObject = &parent;
}

SceneObject* PoolQueues::HandOutIdle() {
    while (!inactiveObjects.empty()) {
        SceneObject* object = inactiveObjects.front().get();
        inactiveObjects.pop_front();
        // The entry is already popped, so a destroyed object is forgotten and the search moves on
        // to the next.
        if (!object) continue;
        // Activation comes before the notifiers, so they run on an active object; Return keeps the
        // mirror order and notifies before it deactivates.
        object->SetActive(true);
        for (IObjectPoolNotifier* notifier : object->GetComponents<IObjectPoolNotifier>()) {
            notifier->OnCreatedOrDequeuedFromPool(false);
        }
        return object;
    }
    return nullptr;
}

bool PoolQueues::MayMakeNew(int maxAmount) const {
    const long long cap = maxAmount < 0 ? std::numeric_limits<int>::max() : maxAmount;
    // The size is compared before the new object is added: a cap of 2 passes at sizes 0, 1 and 2,
    // which gives three objects.
    return static_cast<long long>(_spawnedObjects.size()) <= cap;
}

SceneObject& PoolQueues::AdoptNew(ObjectPoolBehaviour& pool, SceneObject& made) {
    // Registered even if the PooledObject turns out to be missing, so the object still counts
    // towards the cap.
    _spawnedObjects.emplace_back(&made);
    if (PooledObject* pooled = made.GetComponent<PooledObject>()) {
        pooled->Init(pool);
    } else {
        pool.engine().log().Error("Pool '" + pool.object().name() + "' made '" + made.name() +
                                  "' without a PooledObject to give its owner to");
    }
    for (IObjectPoolNotifier* notifier : pool.object().GetComponents<IObjectPoolNotifier>()) {
        notifier->OnCreatedOrDequeuedFromPool(true);
    }
    if (SceneObject* parent = _parentObject.get()) {
        made.transform().SetParent(&parent->transform(), true);
    }
    return made;
}

void PoolQueues::RecycleOldest(ObjectPoolBehaviour& pool) {
    if (_spawnedObjects.empty()) return;
    const Ref<SceneObject> oldest = _spawnedObjects.front();
    // Popped before the check, so a destroyed object's entry goes for good and lowers the count
    // that MayMakeNew compares.
    _spawnedObjects.pop_front();
    if (SceneObject* object = oldest.get()) {
        // Moving to the back makes forced returns go round: with A, B and C all in use, three
        // recycles take A, B, then C.
        _spawnedObjects.push_back(oldest);
        pool.ReturnObject(*object);
    }
}

void PoolQueues::Return(SceneObject& object) {
    for (IObjectPoolNotifier* notifier : object.GetComponents<IObjectPoolNotifier>()) {
        notifier->OnEnqueuedToPool();
    }
    object.SetActive(false);
    inactiveObjects.emplace_back(&object);
}

}  // namespace ma
