#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector2.h"
#include "platform/ui/PointerHandlers.h"

namespace ma {

class Image;
class SceneObject;

// The floating on-screen joystick: shown under the finger while a pointer is pressed on this
// rectangle, its knob following the drag. Display only: steering reads the pointer itself.
//
// Layout: the first child is the joystick (outer ring image), whose first child is the knob.
class NewJoystickHandler : public Component,
                           public PointerPressHandler,
                           public PointerDragHandler,
                           public PointerDragEndHandler,
                           public PointerReleaseHandler {
public:
    // How far the knob may leave the ring's centre, as a share of the ring's size.
    static constexpr float kKnobTravelDivisor = 2.75f;

    // Puts the outer ring's centre at a screen point.
    void StartPosition(Vector2 pos);

    // The knob's offset, length at most 1.
    Vector2 inputVector() const { return _inputVector; }

    void OnFirstFrame() override;
    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerDragEnd(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;

private:
    Ref<NewJoystickHandler> _joystickParent;
    Ref<SceneObject> _joystick;
    Ref<Image> _joystickOutter;
    Ref<Image> _joystickInner;
    Vector2 _inputVector;
};

}  // namespace ma
