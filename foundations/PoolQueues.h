#pragma once

#include <deque>

#include "platform/Object.h"

namespace ma {

class ObjectPoolBehaviour;
class SceneObject;

// The queues and hand-out rules that ObjectPool and RandomObjectPool share; the pools differ
// only in the template a new object is made from.
//
// A pool makes new objects while the number it has made is at most its cap, so it holds up to
// cap + 1 objects. Past that, with nothing idle, the oldest object it made is taken back by
// force (whether or not it is in use) and handed out again, in creation order.
class PoolQueues {
public:
    // At the pool's creation: the idle queue starts empty and new objects go under `parent`.
    void Reset(SceneObject& parent);

    // The oldest idle object, activated and notified (created = false); nullptr if none is idle.
    SceneObject* HandOutIdle();
    // A negative cap means no cap.
    bool MayMakeNew(int maxAmount) const;
    // Registers an object the pool just instantiated: its PooledObject learns its owner, the
    // notifiers on the pool's own object hear created = true, and it goes under the parent.
    SceneObject& AdoptNew(ObjectPoolBehaviour& pool, SceneObject& made);
    // Takes the oldest object back by force through the pool's ReturnObject.
    void RecycleOldest(ObjectPoolBehaviour& pool);
    void Return(SceneObject& object);

private:
    // Handles, so that an object destroyed behind the pool's back reads as missing and is
    // dropped instead of being handed out.
    std::deque<Ref<SceneObject>> inactiveObjects;
    std::deque<Ref<SceneObject>> _spawnedObjects;
    Ref<SceneObject> _parentObject;
};

}  // namespace ma
