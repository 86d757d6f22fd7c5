/*
 * Pairs monsters with scene points by index alone. Init stores the roster's objects, and both
 * placing methods use the point at a monster's own index, so no point is drawn or used up. Init
 * has to run first, or there is nobody to move.
 */
#include "match/MonsterPositionerCreatives.h"

#include <cstddef>

#include "match/MonsterPositioner.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace ma {

void MonsterPositionerCreatives::Init(const std::vector<Transform*>& monsters) {
    _monsters.clear();
    // A null transform still takes a slot, so the entries after it keep their own points.
    for (Transform* monster : monsters)
        _monsters.emplace_back(monster ? &monster->object() : nullptr);
}

void MonsterPositionerCreatives::PlaceMonsters() {
    if (_spawnPoints.size() < _monsters.size()) {
        engine().log().Error(MonsterPositioner::kNotEnoughPoints);
        return;
    }
    for (std::size_t i = 0; i < _monsters.size(); ++i) {
        if (SceneObject* monster = _monsters[i].get()) {
            PlaceMonster(monster->transform(), _spawnPoints[i].get());
        }
    }
}

void MonsterPositionerCreatives::ReplaceMonster(Transform& monster) {
    // With 5 monsters and 3 points, the monsters at 3 and 4 are not found and stay where they are.
    for (std::size_t i = 0; i < _monsters.size() && i < _spawnPoints.size(); ++i) {
        if (_monsters[i].get() == &monster.object()) {
            PlaceMonster(monster, _spawnPoints[i].get());
            return;
        }
    }
}

void MonsterPositionerCreatives::PlaceMonster(Transform& monster, const SceneObject* point) {
    // An empty point slot leaves its monster in place; the others are still moved.
    if (!point) return;
    monster.SetPosition(point->transform().position());
    monster.SetRotation(point->transform().rotation());
}

}  // namespace ma
