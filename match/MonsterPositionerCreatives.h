#pragma once

#include <vector>

#include "match/MonsterPositionerBehaviour.h"
#include "platform/Object.h"

namespace ma {

class SceneObject;

// Places each monster on the scene point of its own roster index, at the start and when it
// comes back; points beyond the roster stay empty.
class MonsterPositionerCreatives : public MonsterPositionerBehaviour {
public:
    // The point objects' transforms; point i belongs to roster entry i.
    std::vector<Ref<SceneObject>> _spawnPoints;

    void Init(const std::vector<Transform*>& monsters) override;
    // Fewer points than monsters: the error is logged and no monster moves.
    void PlaceMonsters() override;
    void ReplaceMonster(Transform& monster) override;

private:
    static void PlaceMonster(Transform& monster, const SceneObject* point);

    std::vector<Ref<SceneObject>> _monsters;
};

}  // namespace ma
