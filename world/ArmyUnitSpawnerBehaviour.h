#pragma once

#include <vector>

#include "platform/Component.h"

namespace ma {

class MonsterController;

// Whatever puts soldiers into the match once the activation comes.
class ArmyUnitSpawnerBehaviour : public Component {
public:
    // The monsters the soldiers may chase.
    virtual void Spawn(const std::vector<MonsterController*>& monsters) = 0;
};

}  // namespace ma
