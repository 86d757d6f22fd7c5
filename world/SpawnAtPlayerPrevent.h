#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {
class SceneObject;
}

namespace ma::TrafficSystem {

class PathFollowerAI;
class TrafficUnitsSpawner;

// Removes the cars that a spawn puts right next to the player.
class SpawnAtPlayerPrevent : public Component {
public:
    // Configured: the player's monster and the spawner it watches.
    Ref<SceneObject> _player;
    Ref<TrafficUnitsSpawner> _unitsSpawner;
    // World units.
    float _maxDistance = 10.0f;

    void OnTrafficUnitsSpawned(const std::vector<Ref<PathFollowerAI>>& units);

    void OnCreate() override;
};

}  // namespace ma::TrafficSystem
