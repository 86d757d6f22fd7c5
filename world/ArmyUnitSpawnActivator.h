#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class ArmyUnitSpawnerBehaviour;
class BotBehaviour;
class PlayerController;

// Starts the soldiers once the player's monster has grown to a level: they chase the bots and
// the player from then on.
class ArmyUnitSpawnActivator : public Component {
public:
    // 1-based monster level.
    int _spawnOnPlayerLevel = 10;

    void OnPlayerLevelChanged();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    // Every bot of the scene, found at creation.
    std::vector<Ref<BotBehaviour>> _bots;
    Ref<PlayerController> _player;
    Ref<ArmyUnitSpawnerBehaviour> _unitSpawner;
};

}  // namespace ma
