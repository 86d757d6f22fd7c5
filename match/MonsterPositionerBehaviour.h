#pragma once

#include <vector>

#include "platform/Component.h"

namespace ma {

class Transform;

// Puts the monsters of a match on their spawn points: all of them at the start, one bot again
// when it comes back.
class MonsterPositionerBehaviour : public Component {
public:
    // The roster's transforms, in roster order.
    virtual void Init(const std::vector<Transform*>& monsters) = 0;
    virtual void PlaceMonsters() = 0;
    virtual void ReplaceMonster(Transform& monster) = 0;
};

}  // namespace ma
