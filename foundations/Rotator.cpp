/*
 * Turns the object each frame in proportion to the frame's length, so speed does not depend on
 * frame rate: 90 degrees per second over 0.02 s gives 1.8 degrees.
 */
#include "foundations/Rotator.h"

#include "platform/GameTime.h"
#include "platform/Transform.h"

namespace ma {

void Rotator::OnFrame() {
    const float seconds = _isRealtime ? time().unscaledDeltaTime() : time().deltaTime();
    transform().Rotate(_axis, _rotationSpeed * seconds, Space::Self);
}

}  // namespace ma
