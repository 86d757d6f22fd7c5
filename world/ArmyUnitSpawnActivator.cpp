/*
 * Waits for the player's monster to reach a level, then hands the spawner on its own object the
 * list of targets. Creation collects the bots and the spawner, the first frame finds the player
 * and starts listening, and the level change that meets the threshold passes the list on and ends
 * the listening. The level is looked at on a change only, not when the listening starts.
 */
#include "world/ArmyUnitSpawnActivator.h"

#include "bots/BotBehaviour.h"
#include "monster/MonsterController.h"
#include "monster/MonsterLevelController.h"
#include "monster/PlayerController.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "world/ArmyUnitSpawnerBehaviour.h"

namespace ma {

namespace {
MonsterLevelController* LevelOf(const PlayerController* player) {
    const MonsterController* monster = player ? player->MonsterController() : nullptr;
    return monster ? monster->LevelController() : nullptr;
}
}  // namespace

void ArmyUnitSpawnActivator::OnCreate() {
    _bots.clear();
    for (BotBehaviour* bot : engine().FindComponents<BotBehaviour>()) _bots.emplace_back(bot);
    _unitSpawner = object().GetComponent<ArmyUnitSpawnerBehaviour>();
}

void ArmyUnitSpawnActivator::OnFirstFrame() {
    _player = engine().FindComponent<PlayerController>();
    if (MonsterLevelController* level = LevelOf(_player.get())) {
        level->LevelChanged.AddListener<&ArmyUnitSpawnActivator::OnPlayerLevelChanged>(*this);
    }
}

void ArmyUnitSpawnActivator::OnPlayerLevelChanged() {
    MonsterLevelController* level = LevelOf(_player.get());
    // The index counts from 0 and the threshold from 1: with a threshold of 10, index 8 still
    // waits and index 9 spawns.
    if (!level || level->CurrentLevelIndex() + 1 < _spawnOnPlayerLevel) return;
    std::vector<MonsterController*> targets;
    for (const Ref<BotBehaviour>& bot : _bots) {
        if (bot && bot->MonsterController()) targets.push_back(bot->MonsterController());
    }
    // A level was found above through the player and its monster, so neither can be null here.
    targets.push_back(_player->MonsterController());
    if (ArmyUnitSpawnerBehaviour* spawner = _unitSpawner.get()) spawner->Spawn(targets);
    level->LevelChanged.RemoveListener<&ArmyUnitSpawnActivator::OnPlayerLevelChanged>(*this);
}

}  // namespace ma
