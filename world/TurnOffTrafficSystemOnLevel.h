#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {
class MonsterController;
class SceneObject;
}  // namespace ma

namespace ma::TrafficSystem {

// Switches the whole traffic off for the rest of the match once the player has grown to a
// level where cars no longer matter.
class TurnOffTrafficSystemOnLevel : public Component {
public:
    // Configured.
    Ref<MonsterController> _player;
    // 1-based monster level.
    int _deactivateOnLevel = 10;
    // The traffic system's root object.
    Ref<SceneObject> _trafficUnitsSpawner;

    void OnLevelChanged();

    void OnFirstFrame() override;
};

}  // namespace ma::TrafficSystem
