/*
 * Switches a star's image between two colours and reports _rate on a press. OnCreate reads the lit
 * colour before it dims the star; the other way round, the see-through colour would be taken as
 * lit.
 */
#include "menus/Star.h"

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace ma {

void Star::OnCreate() {
    _image = object().GetComponent<Image>();
    if (const Image* image = _image.get()) {
        _activeColor = image->color();
        _inactiveColor = _activeColor.WithAlpha(0.0f);
    }
    SetActive(false);
}

void Star::SetActive(bool isActive) {
    if (Image* image = _image.get()) image->SetColor(isActive ? _activeColor : _inactiveColor);
}

void Star::OnPointerPress(const PointerEvent& /*event*/) {
    Clicked.Invoke(_rate);
}

}  // namespace ma
