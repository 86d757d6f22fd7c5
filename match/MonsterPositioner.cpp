/*
 * Puts monsters on spawn points picked at random. OnCreate prepares the points and Init the
 * monsters, and both must come before PlaceMonsters, which gives each monster a point of its own.
 * ReplaceMonster works apart from that bookkeeping.
 */
#include "match/MonsterPositioner.h"

#include <algorithm>
#include <cstddef>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace ma {

void MonsterPositioner::OnCreate() {
    ExpectConfigured();
    if (_spawnPointsPreset) _spawnPoints = _spawnPointsPreset->SpawnPoints();
    // One flag per spawn point under the same index, so the two lists must keep equal lengths.
    _freePoints.assign(_spawnPoints.size(), true);
}

void MonsterPositioner::Init(const std::vector<Transform*>& monsters) {
    _monsters.clear();
    for (Transform* monster : monsters)
        _monsters.emplace_back(monster ? &monster->object() : nullptr);
}

void MonsterPositioner::PlaceMonsters() {
    // Every placement uses up the points it takes, so a repeated one may find too few left; it
    // then places nobody rather than running out halfway.
    const auto free =
        static_cast<std::size_t>(std::count(_freePoints.begin(), _freePoints.end(), true));
    // With 10 points and 6 monsters the first call leaves 4 free, so a second logs the error and
    // moves nobody.
    if (_spawnPoints.size() < _monsters.size() || free < _monsters.size()) {
        engine().log().Error(kNotEnoughPoints);
        return;
    }
    for (const Ref<SceneObject>& monster : _monsters) {
        const int index = GetFreePointIndex();
        if (SceneObject* o = monster.get()) PlaceMonster(o->transform(), _spawnPoints[index]);
        // Marked even when the monster is gone, so an empty entry uses up a point too.
        _freePoints[index] = false;
    }
}

void MonsterPositioner::ReplaceMonster(Transform& monster) {
    if (_spawnPoints.empty()) return;
    // Draws from all points and leaves the flags alone, so the pick may be one PlaceMonsters has
    // already used.
    const int index = engine().random().Range(0, static_cast<int>(_spawnPoints.size()));
    PlaceMonster(monster, _spawnPoints[index]);
}

// Needs at least one free point, which PlaceMonsters ensures by counting first. Flags true, false,
// true give the candidates 0 and 2, each equally likely.
int MonsterPositioner::GetFreePointIndex() {
    std::vector<int> free;
    for (std::size_t i = 0; i < _freePoints.size(); ++i) {
        if (_freePoints[i]) free.push_back(static_cast<int>(i));
    }
    return free[engine().random().Range(0, static_cast<int>(free.size()))];
}

void MonsterPositioner::PlaceMonster(Transform& monster, const SpawnPoint& point) {
    monster.SetPosition(point.Position());
    monster.SetRotation(Quaternion::Euler(point.Rotation()));
}

}  // namespace ma
