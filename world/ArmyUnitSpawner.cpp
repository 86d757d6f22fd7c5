/*
 * Runs an endless routine that sends one wave at once and another after each delay, for as long as
 * the count of units present is below the cap. A unit is taken from the pool, put on the
 * navigation mesh, given a target and counted. Its return to the pool, heard through its
 * PooledObject, lowers the count and makes room for a later wave.
 */
#include "world/ArmyUnitSpawner.h"

#include "foundations/ObjectPoolBehaviour.h"
#include "foundations/PooledObject.h"
#include "monster/MonsterController.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/navigation/Navigation.h"
#include "world/ArmyUnitBehaviour.h"

namespace ma {

void ArmyUnitSpawner::Spawn(const std::vector<MonsterController*>& monsters) {
    _monsters.assign(monsters.begin(), monsters.end());
    // A second routine would double the waves, so a later call just swaps the targets, for units
    // sent from then on; those already out keep theirs.
    if (!IsRunning(_spawnRoutine)) _spawnRoutine = StartRoutine(SpawnRoutine());
}

void ArmyUnitSpawner::OnUnitDestroyed() {
    --_currentSpawnedAmount;
}

Routine ArmyUnitSpawner::SpawnRoutine() {
    while (true) {
        SpawnWave();
        co_await WaitSeconds(_spawnDelay);
    }
}

void ArmyUnitSpawner::SpawnWave() {
    for (const Ref<SceneObject>& point : _spawnPoints) {
        // Checked before each point, so a wave can end partway: with 48 of 50 units present and
        // five points, the first two points get a unit and the other three none.
        if (_currentSpawnedAmount >= _maxSpawnAmount) return;
        if (const SceneObject* spawnPoint = point.get()) SpawnUnit(*spawnPoint);
    }
}

void ArmyUnitSpawner::SpawnUnit(const SceneObject& spawnPoint) {
    ObjectPoolBehaviour* pool = _unitsPool.get();
    SceneObject* object = pool ? pool->GetObject() : nullptr;
    ArmyUnitBehaviour* unit = object ? object->GetComponent<ArmyUnitBehaviour>() : nullptr;
    if (!unit) return;
    NavMeshHit hit;
    NavMeshAgent* agent = unit->Agent();
    if (agent && engine().navigation().SamplePosition(spawnPoint.transform().position(),
                                                      kNavMeshSearchDistance, _areaMask, hit)) {
        // The warp comes before Init, so that the path requested there starts at the spawn point
        // and not where the unit was last used.
        agent->Warp(hit.position);
        agent->SetEnabled(true);
    }
    MonsterController* target = nullptr;
    if (!_monsters.empty()) {
        // The upper bound is excluded: three monsters give 0, 1 or 2. If the monster drawn no
        // longer exists, the unit gets no target and stands.
        target = _monsters[static_cast<std::size_t>(
                               engine().random().Range(0, static_cast<int>(_monsters.size())))]
                     .get();
    }
    unit->Init(target ? &target->transform() : nullptr);
    // One listener per unit, however often it is handed out: each return counts once.
    if (PooledObject* pooled = object->GetComponent<PooledObject>()) {
        pooled->OnEnqueued.RemoveListener<&ArmyUnitSpawner::OnUnitDestroyed>(*this);
        pooled->OnEnqueued.AddListener<&ArmyUnitSpawner::OnUnitDestroyed>(*this);
    }
    ++_currentSpawnedAmount;
}

}  // namespace ma
