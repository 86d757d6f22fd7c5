#include "world/SpawnAtPlayerPrevent.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "world/PathFollowerAI.h"
#include "world/TrafficUnitsSpawner.h"

namespace ma::TrafficSystem {

void SpawnAtPlayerPrevent::OnCreate() {
    ExpectConfigured();
    if (TrafficUnitsSpawner* spawner = _unitsSpawner.get()) {
        spawner->Spawned.AddListener<&SpawnAtPlayerPrevent::OnTrafficUnitsSpawned>(*this);
    }
}

// The pool holds its objects by handle, so a car destroyed here drops out of it.
void SpawnAtPlayerPrevent::OnTrafficUnitsSpawned(const std::vector<Ref<PathFollowerAI>>& units) {
    const Transform* player = TransformOf(_player);
    if (!player) return;
    for (const Ref<PathFollowerAI>& unit : units) {
        PathFollowerAI* car = unit.get();
        if (!car) continue;
        if (Vector3::Distance(car->transform().position(), player->position()) <= _maxDistance) {
            engine().Destroy(car->object());
        }
    }
}

}  // namespace ma::TrafficSystem
