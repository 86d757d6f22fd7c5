#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Vector3.h"

namespace ma {
class ObjectPoolBehaviour;
}

namespace ma::TrafficSystem {

class PathFollowerAI;
class Waypoint;

// Puts traffic cars from a pool on free spawn points and starts them driving. Every point is
// used once before any is used again.
class TrafficUnitsSpawner : public Component {
public:
    // Configured. Every pooled car carries a PathFollowerAI.
    Ref<ObjectPoolBehaviour> _objectPool;
    std::vector<Ref<Waypoint>> _spawnPoints;
    // Cars per Spawn.
    int _amountToSpawn = 0;
    // 0 <= minimum <= maximum, world units per second.
    float _minFollowerSpeed = 0.0f;
    float _maxFollowerSpeed = 0.0f;

    // The cars placed by the last Spawn.
    ConfiguredEvent<const std::vector<Ref<PathFollowerAI>>&> Spawned;

    virtual void Spawn();
    void SpawnUnit();
    // On a free spawn point, which becomes the car's current waypoint, but at `spawnPosition`.
    void SpawnUnit(Vector3 spawnPosition);

    const std::vector<Ref<PathFollowerAI>>& SpawnedUnits() const { return _spawnedUnits; }

    void OnCreate() override;

private:
    // A free point, or, with none left, any point once every point is free again; -1 without
    // spawn points.
    int GetFreeSpawnPointIndex();
    void PlaceUnit(int spawnPointIndex, Vector3 position);

    // One per spawn point: not used since the last reset.
    std::vector<bool> _freePoints;
    std::vector<Ref<PathFollowerAI>> _spawnedUnits;
};

}  // namespace ma::TrafficSystem
