/*
 * Follows the same order as ObjectPool, from idle object to new object to forced return, but draws
 * a template for each new one. The shared queues do not record which template an object came from,
 * so reuse follows queue order and is not random.
 */
#include "foundations/RandomObjectPool.h"

#include <climits>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace ma {

SceneObject* RandomObjectPool::GetObject() {
    if (SceneObject* idle = queues_.HandOutIdle()) return idle;
    if (queues_.MayMakeNew(_maxAmount)) {
        // Checked only when a new object is due, since the draw below needs at least one entry.
        if (_templates.empty()) {
            engine().log().Error("RandomObjectPool on '" + object().name() +
                                 "' has no templates to make an object from");
            return nullptr;
        }
        // Relies on the upper bound being excluded: with 3 templates the index is 0, 1 or 2.
        const int index = engine().random().Range(0, static_cast<int>(_templates.size()));
        const Template& recipe = _templates[static_cast<std::size_t>(index)];
        return &queues_.AdoptNew(*this, engine().Instantiate(recipe));
    }
    queues_.RecycleOldest(*this);
    return GetObject();
}

void RandomObjectPool::ReturnObject(SceneObject& object) {
    queues_.Return(object);
}

void RandomObjectPool::OnCreate() {
    ExpectConfigured();
    if (_maxAmount < 0) _maxAmount = INT_MAX;
    queues_.Reset(object());
}

}  // namespace ma
