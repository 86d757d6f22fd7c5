/*
 * Polls the pointer once a frame and hands a unit direction on the ground plane, or zero, to the
 * MoveHandler. Press, hold and release are processed in that order, so a press sets the start
 * point before the drag is measured from it. _isTouchDowned decides at the end whether the
 * direction reaches the handler, which keeps out a finger that was already down when the component
 * was enabled.
 */
#include "monster/PlayerMove.h"

#include "monster/MoveHandler.h"
#include "platform/Engine.h"

namespace ma {

void PlayerMove::AddSpeed(float addValue) {
    if (MoveHandler* handler = _moveHandler.get()) {
        handler->SetBaseMoveSpeed(handler->BaseMoveSpeed() + addValue);
    }
}

void PlayerMove::OnFrame() {
    const Input& input = engine().input();
    const Vector2 pointer = input.pointerPosition();
    if (input.pointerDown()) {
        _startMousePosition = Vector3(pointer.x, pointer.y, 0.0f);
        _isTouchDowned = true;
    }
    if (input.pointerHeld()) {
        const Vector3 delta(pointer.x - _startMousePosition.x, pointer.y - _startMousePosition.y,
                            0.0f);
        // With a dead zone of 2, a drag of (3, 4) has length 5 and gives the direction (0.6, 0,
        // 0.8); a drag of exactly 2 still stands.
        if (delta.magnitude() <= _deadZoneSize) {
            if (_movementDirection != Vector3::zero()) MoveStoped.Invoke();
            _movementDirection = Vector3::zero();
        } else {
            if (_movementDirection == Vector3::zero()) MoveStarted.Invoke();
            // Screen right is world +x, screen up is world +z.
            _movementDirection = Vector3(delta.x, 0.0f, delta.y).normalized();
        }
    }
    if (input.pointerUp()) {
        _movementDirection = Vector3::zero();
        if (_isTouchDowned) OnFingerUp();
    }
    MoveHandler* handler = _moveHandler.get();
    if (_isTouchDowned) {
        if (handler) handler->MovementDirection = _movementDirection;
    } else {
        _movementDirection = Vector3::zero();
        if (handler) handler->MovementDirection = Vector3::zero();
    }
}

void PlayerMove::OnFingerUp() {
    _isTouchDowned = false;
    // Raised before FingerDropped, so listeners hear of the stop before the release.
    MoveStoped.Invoke();
    FingerDropped.Invoke();
}

void PlayerMove::OnDisable() {
    // OnFrame no longer runs once disabled, so without this the handler would keep the last
    // direction.
    if (MoveHandler* handler = _moveHandler.get()) handler->MovementDirection = Vector3::zero();
    _movementDirection = Vector3::zero();
    _isTouchDowned = false;
    MoveStoped.Invoke();
}

}  // namespace ma
