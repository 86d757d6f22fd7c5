#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Vector3.h"

namespace ma {

class MoveHandler;

// Turns the finger into the player's movement direction. The finger steers relative to where it
// went down, like a floating joystick; the drag length beyond the dead zone does not matter.
class PlayerMove : public Component {
public:
    Ref<MoveHandler> _moveHandler;
    // Screen pixels around the touch point that count as standing.
    float _deadZoneSize = 2.0f;

    ConfiguredEvent<> MoveStarted;
    ConfiguredEvent<> MoveStoped;
    ConfiguredEvent<> FingerDropped;

    void AddSpeed(float addValue);

    void OnFrame() override;
    void OnDisable() override;

private:
    void OnFingerUp();

    Vector3 _startMousePosition;
    Vector3 _movementDirection;
    // A touch that began while this component was running is in progress.
    bool _isTouchDowned = false;
};

}  // namespace ma
