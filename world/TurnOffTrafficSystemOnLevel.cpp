/*
 * Listens for the player's level changes from the first frame on, and at the configured level
 * stops listening and deactivates the traffic object.
 */
#include "world/TurnOffTrafficSystemOnLevel.h"

#include "monster/MonsterController.h"
#include "monster/MonsterLevelController.h"
#include "platform/SceneObject.h"

namespace ma::TrafficSystem {

void TurnOffTrafficSystemOnLevel::OnFirstFrame() {
    MonsterController* player = _player.get();
    if (MonsterLevelController* level = player ? player->LevelController() : nullptr) {
        level->LevelChanged.AddListener<&TurnOffTrafficSystemOnLevel::OnLevelChanged>(*this);
    }
}

void TurnOffTrafficSystemOnLevel::OnLevelChanged() {
    MonsterController* player = _player.get();
    MonsterLevelController* level = player ? player->LevelController() : nullptr;
    // The index is zero-based: with the default of 10, index 8 gives 9 and returns, while index 9
    // gives 10 and goes on.
    if (!level || level->CurrentLevelIndex() + 1 < _deactivateOnLevel) return;
    level->LevelChanged.RemoveListener<&TurnOffTrafficSystemOnLevel::OnLevelChanged>(*this);
    if (SceneObject* traffic = _trafficUnitsSpawner.get()) traffic->SetActive(false);
}

}  // namespace ma::TrafficSystem
