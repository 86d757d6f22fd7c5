/*
 * Takes cars from a pool and spreads them over the spawn points by drawing at random among the
 * free ones, freeing all of them once none is left. Spawn empties the list of placed cars, places
 * its batch and only then raises Spawned, so listeners get the finished list. A direct call to
 * SpawnUnit adds to that list without raising the event.
 */
#include "world/TrafficUnitsSpawner.h"

#include <algorithm>
#include <unordered_map>

#include "foundations/ObjectPoolBehaviour.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "world/PathFollowerAI.h"
#include "world/Waypoint.h"

namespace ma::TrafficSystem {

void TrafficUnitsSpawner::OnCreate() {
    ExpectConfigured();
    _freePoints.assign(_spawnPoints.size(), true);
}

void TrafficUnitsSpawner::Spawn() {
    _spawnedUnits.clear();
    for (int i = 0; i < _amountToSpawn; ++i) SpawnUnit();
    Spawned.Invoke(_spawnedUnits);
}

void TrafficUnitsSpawner::SpawnUnit() {
    const int index = GetFreeSpawnPointIndex();
    if (index < 0) return;
    const Waypoint* point = _spawnPoints[static_cast<std::size_t>(index)].get();
    if (point) PlaceUnit(index, point->transform().position());
    // Cleared after the draw, because the draw itself may have just set every flag back to free.
    _freePoints[static_cast<std::size_t>(index)] = false;
}

void TrafficUnitsSpawner::SpawnUnit(Vector3 spawnPosition) {
    const int index = GetFreeSpawnPointIndex();
    if (index < 0) return;
    // The index still picks the waypoint the car drives from; only its starting position differs.
    PlaceUnit(index, spawnPosition);
    _freePoints[static_cast<std::size_t>(index)] = false;
}

int TrafficUnitsSpawner::GetFreeSpawnPointIndex() {
    if (_spawnPoints.empty()) return -1;
    // Spawn points set after creation get their flags now.
    _freePoints.resize(_spawnPoints.size(), true);
    // A point listed twice counts once, by its first entry: every entry of it stands for that
    // one (a point gone counts as the first gone entry).
    std::unordered_map<const Waypoint*, int> firstEntries;
    firstEntries.reserve(_spawnPoints.size());
    std::vector<int> candidates;
    for (std::size_t i = 0; i < _spawnPoints.size(); ++i) {
        // An entry already in the map keeps its first index: points A, B, A give 0, 1, 0. While A
        // is free it is a candidate twice and so twice as likely; once flag 0 is cleared, both its
        // entries drop out.
        const int index =
            firstEntries.try_emplace(_spawnPoints[i].get(), static_cast<int>(i)).first->second;
        if (_freePoints[static_cast<std::size_t>(index)]) candidates.push_back(index);
    }
    Random& random = engine().random();
    if (!candidates.empty()) {
        return candidates[static_cast<std::size_t>(
            random.Range(0, static_cast<int>(candidates.size())))];
    }
    _freePoints.assign(_spawnPoints.size(), true);
    return random.Range(0, static_cast<int>(_spawnPoints.size()));
}

void TrafficUnitsSpawner::PlaceUnit(int spawnPointIndex, Vector3 position) {
    ObjectPoolBehaviour* pool = _objectPool.get();
    Waypoint* point = _spawnPoints[static_cast<std::size_t>(spawnPointIndex)].get();
    SceneObject* car = pool ? pool->GetObject() : nullptr;
    PathFollowerAI* follower = car ? car->GetComponent<PathFollowerAI>() : nullptr;
    if (!follower || !point) return;
    // The pool may hand out a car already placed in this batch. It is moved but listed once, so
    // the list can be shorter than the number of placements.
    if (std::find(_spawnedUnits.begin(), _spawnedUnits.end(), follower) == _spawnedUnits.end()) {
        _spawnedUnits.emplace_back(follower);
    }
    car->transform().SetPosition(position);
    follower->Init(*point);
    follower->SetBaseSpeed(engine().random().Range(_minFollowerSpeed, _maxFollowerSpeed));
    // Comes last, since it reads what the lines above set: the goal is picked from the waypoint,
    // and the driving time is distance over speed, so 20 units at speed 5 take 4 seconds.
    follower->StartFollowing();
}

}  // namespace ma::TrafficSystem
