/*
 * Shows, moves and hides a two-image joystick in answer to pointer events. OnFirstFrame must run
 * first: it finds ring and knob by their place in the hierarchy and hides the ring. A press shows
 * the ring and moves it to the pointer, a drag sets the input vector and the knob, the drag's end
 * recentres both, and release hides the ring. With a child or image missing, the handlers skip the
 * steps that need it.
 */
#include "monster/NewJoystickHandler.h"

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ma {
namespace {

RectTransform* RectOf(const Image* image) {
    return image ? image->object().GetComponent<RectTransform>() : nullptr;
}

SceneObject* FirstChild(const SceneObject* object) {
    if (!object || object->transform().childCount() == 0) return nullptr;
    return &object->transform().GetChild(0).object();
}

}  // namespace

void NewJoystickHandler::OnFirstFrame() {
    _joystickParent = object().GetComponent<NewJoystickHandler>();
    SceneObject* joystick = FirstChild(&object());
    _joystick = joystick;
    _joystickOutter = joystick ? joystick->GetComponent<Image>() : nullptr;
    SceneObject* knob = FirstChild(joystick);
    _joystickInner = knob ? knob->GetComponent<Image>() : nullptr;
    if (joystick) joystick->SetActive(false);
}

void NewJoystickHandler::StartPosition(Vector2 pos) {
    RectTransform* ring = RectOf(_joystickOutter.get());
    if (!ring) return;
    // UI layout works in canvas units, anchored positions included.
    const Canvas* canvas = ring->canvas();
    const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
    // Moves the ring by the distance from its pivot to the point: at a scale factor of 2, 100
    // pixels become 50 units.
    ring->SetAnchoredPosition(ring->anchoredPosition() +
                              (pos - ring->pivotOnScreen()) / pixelsPerUnit);
}

void NewJoystickHandler::OnPointerPress(const PointerEvent& event) {
    if (SceneObject* joystick = _joystick.get()) joystick->SetActive(true);
    if (NewJoystickHandler* parent = _joystickParent.get()) parent->StartPosition(event.position);
}

void NewJoystickHandler::OnPointerDrag(const PointerEvent& event) {
    RectTransform* ring = RectOf(_joystickOutter.get());
    if (!ring) return;
    Vector2 local;
    if (!ring->ScreenPointToLocalPoint(event.position, local)) return;
    const Rect ringRect = ring->rect();
    // Half the ring's size counts as 1: on a 200-wide ring, a local x of 50 gives 0.5.
    Vector2 input(2.0f * local.x / ringRect.width, 2.0f * local.y / ringRect.height);
    // Past length 1 only the length is cut and the direction stays: (3, 4) becomes (0.6, 0.8).
    if (input.magnitude() > 1.0f) input = input.normalized();
    _inputVector = input;
    if (RectTransform* knob = RectOf(_joystickInner.get())) {
        // At full input to the right, a 220-wide ring puts the knob at 220 / 2.75 = 80 units.
        knob->SetAnchoredPosition(Vector2(input.x * ringRect.width / kKnobTravelDivisor,
                                          input.y * ringRect.height / kKnobTravelDivisor));
    }
}

void NewJoystickHandler::OnPointerDragEnd(const PointerEvent& /*event*/) {
    _inputVector = Vector2::zero();
    if (RectTransform* knob = RectOf(_joystickInner.get()))
        knob->SetAnchoredPosition(Vector2::zero());
}

void NewJoystickHandler::OnPointerRelease(const PointerEvent& /*event*/) {
    if (SceneObject* joystick = _joystick.get()) joystick->SetActive(false);
}

}  // namespace ma
