#pragma once

#include <vector>

#include "match/MonsterPositionerBehaviour.h"
#include "match/SpawnPointsPreset.h"
#include "platform/Object.h"

namespace ma {

class SceneObject;

// Places the monsters on randomly chosen points of a spawn point table. A placement of all
// monsters uses every point at most once; the points it used stay used for the scene's life, so
// a later placement takes only what is left. A bot that comes back goes to any point.
class MonsterPositioner : public MonsterPositionerBehaviour {
public:
    static constexpr const char* kNotEnoughPoints = "There are not enaugh spawn points";

    const SpawnPointsPreset* _spawnPointsPreset = nullptr;

    void Init(const std::vector<Transform*>& monsters) override;
    // Too few points (in the table, or left free by earlier placements): the error is logged and
    // no monster moves.
    void PlaceMonsters() override;
    void ReplaceMonster(Transform& monster) override;

    // One per spawn point: true while no placement has used the point.
    const std::vector<bool>& FreePoints() const { return _freePoints; }

    void OnCreate() override;

private:
    using SpawnPoint = SpawnPointsPreset::MonsterSpawnPoint;

    int GetFreePointIndex();
    static void PlaceMonster(Transform& monster, const SpawnPoint& point);

    // The monsters' objects: a transform is reached through its object.
    std::vector<Ref<SceneObject>> _monsters;
    std::vector<SpawnPoint> _spawnPoints;
    std::vector<bool> _freePoints;
};

}  // namespace ma
