/*
 * Moves and re-dresses a button between press and release, and runs its actions on a click. Press
 * and release mirror each other: Sink gets the depth and then its negative, and the sprite saved
 * at the press is put back at the release.
 */
#include "menus/CustomButton.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ma {

void CustomButton::OnCreate() {
    _selfRTransform = object().GetComponent<RectTransform>();
    _buttonImage = object().GetComponent<Image>();
}

void CustomButton::Sink(float depth) {
    RectTransform* rect = _selfRTransform.get();
    if (!rect) return;
    // The shift follows the button's rotation: unrotated, a depth of 12 gives (0, -12, 0), and the
    // release adds (0, 12, 0).
    const Vector3 along = transform().localRotation() * Vector3{0.0f, -depth, 0.0f};
    rect->SetAnchoredPosition3D(rect->anchoredPosition3D() + along);
}

void CustomButton::OnPointerPress(const PointerEvent& /*event*/) {
    if (IgnorePress) return;
    Sink(_pressingDepth);
    Image* image = _buttonImage.get();
    if (!_clickedSprite.empty() && image) {
        _defaultSprite = image->sprite();
        image->SetSprite(_clickedSprite);
    }
}

void CustomButton::OnPointerRelease(const PointerEvent& /*event*/) {
    if (IgnorePress) return;
    Sink(-_pressingDepth);
    Image* image = _buttonImage.get();
    if (!_clickedSprite.empty() && image) image->SetSprite(_defaultSprite);
}

void CustomButton::OnPointerClick(const PointerEvent& /*event*/) {
    if (IgnorePress) return;
    _actions.Invoke();
}

}  // namespace ma
