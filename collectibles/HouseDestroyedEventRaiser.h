#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class GameEvent;
class PointsCollectible;

// Announces an eaten house on a point channel with the house's position, several times in a row.
class HouseDestroyedEventRaiser : public Component {
public:
    // Raises of the channel per eaten house.
    int _raiseTime = 0;
    Ref<GameEvent> _gameEvent;
    Ref<PointsCollectible> _house;

    void Raise();

    void OnCreate() override;
};

}  // namespace ma
