#pragma once

#include "platform/Vector2.h"

namespace ma {

// The pointer (mouse or first touch) and its primary button, latched once per frame. Tests, the
// autopilot or a window inject the raw state; game code reads the frame's view of it.
class Input {
public:
    // The state the next frame will see.
    void SetPointer(Vector2 screenPosition, bool primaryPressed) {
        rawPosition_ = screenPosition;
        rawPressed_ = primaryPressed;
    }
    void MovePointer(Vector2 screenPosition) { rawPosition_ = screenPosition; }
    void Press(Vector2 screenPosition) { SetPointer(screenPosition, true); }
    void Release() { rawPressed_ = false; }

    Vector2 pointerPosition() const { return position_; }
    // The button went down in this frame.
    bool pointerDown() const { return pressed_ && !wasPressed_; }
    bool pointerHeld() const { return pressed_; }
    // The button went up in this frame.
    bool pointerUp() const { return !pressed_ && wasPressed_; }

    // Called by the engine at the start of each frame.
    void BeginFrame() {
        wasPressed_ = pressed_;
        pressed_ = rawPressed_;
        position_ = rawPosition_;
    }

private:
    Vector2 rawPosition_;
    bool rawPressed_ = false;
    Vector2 position_;
    bool pressed_ = false;
    bool wasPressed_ = false;
};

}  // namespace ma
