/*
 * Wraps one point as the sole argument of a raise; without a channel it does nothing.
 */
#include "foundations/Vector3GameEventRaiser.h"

#include "foundations/GameEvent.h"

namespace ma {

void Vector3GameEventRaiser::Raise(Vector3 point) {
    if (!HasChannel()) return;
    const GameEventArgs args{point};
    GameEvent->Raise(args);
}

}  // namespace ma
