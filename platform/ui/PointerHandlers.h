#pragma once

#include "platform/Vector2.h"

namespace ma {

class Camera;
class SceneObject;

// What a pointer handler learns about the pointer.
struct PointerEvent {
    Vector2 position;       // screen pixels, origin lower left
    Vector2 delta;          // movement since the last frame
    Vector2 pressPosition;  // where the press began
    // The camera of the press: nullptr for UI on a screen overlay canvas.
    Camera* pressCamera = nullptr;
};

// Components on UI elements (or on objects with colliders) implement the handlers they need,
// next to their Component base. The object that hears a press is the nearest one, the hit object
// or above, with a live handler of its kind; every live handler of that kind on it is called.
class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerPress(const PointerEvent& event) = 0;
};

class PointerReleaseHandler {
public:
    virtual ~PointerReleaseHandler() = default;
    virtual void OnPointerRelease(const PointerEvent& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual void OnPointerDrag(const PointerEvent& event) = 0;
};

class PointerDragEndHandler {
public:
    virtual ~PointerDragEndHandler() = default;
    virtual void OnPointerDragEnd(const PointerEvent& event) = 0;
};

}  // namespace ma
