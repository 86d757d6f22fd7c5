/*
 * Converts the screen's safe area from pixels to fractions of the screen and sets them as anchors;
 * without a RectTransform it does nothing.
 */
#include "foundations/SafaArea.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace ma {

void SafaArea::OnCreate() {
    _rectTransform = object().GetComponent<RectTransform>();
    RectTransform* rect = _rectTransform.get();
    if (!rect) return;
    const Screen& screen = engine().screen();
    const Rect safe = screen.safeArea();
    const float width = static_cast<float>(screen.width());
    const float height = static_cast<float>(screen.height());
    // On a screen 1000 wide, a safe area at x 50 with width 900 gives anchors 0.05 and 0.95.
    rect->SetAnchorMin({safe.x / width, safe.y / height});
    rect->SetAnchorMax({(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}

}  // namespace ma
