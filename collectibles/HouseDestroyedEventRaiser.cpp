#include "collectibles/HouseDestroyedEventRaiser.h"

#include "collectibles/PointsCollectible.h"
#include "foundations/GameEvent.h"
#include "platform/Transform.h"

namespace ma {

void HouseDestroyedEventRaiser::OnCreate() {
    ExpectConfigured();
    if (PointsCollectible* house = _house.get()) {
        house->Collected.AddListener<&HouseDestroyedEventRaiser::Raise>(*this);
    }
}

void HouseDestroyedEventRaiser::Raise() {
    for (int i = 0; i < _raiseTime; ++i) {
        GameEvent* channel = _gameEvent.get();
        const PointsCollectible* house = _house.get();
        if (!channel || !house) return;
        // A new argument array per raise: listeners may keep or change the one they are given.
        const GameEventArgs args{house->transform().position()};
        channel->Raise(args);
    }
}

}  // namespace ma
