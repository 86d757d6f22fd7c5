/*
 * Registers the canvas with the engine's pointer from creation to destruction, and works out its
 * rectangle from the screen on each call, so a new resolution or scale factor shows at once.
 */
#include "platform/ui/Canvas.h"

#include "platform/Engine.h"
#include "platform/ui/Screen.h"

namespace ma {

void Canvas::OnCreate() {
    engine().pointer().AddCanvas(*this);
}

void Canvas::OnDestroy() {
    engine().pointer().RemoveCanvas(*this);
}

void Canvas::SetScaleFactor(float factor) {
    if (factor > 0.0f) scaleFactor_ = factor;
}

const Screen& Canvas::screen() const {
    return engine().screen();
}

Vector2 Canvas::size() const {
    const Screen& s = screen();
    return Vector2(static_cast<float>(s.width()), static_cast<float>(s.height())) / scaleFactor_;
}

Rect Canvas::rect() const {
    // A 1080 by 1920 screen at scale factor 2 gives a size of 540 by 960 and a rectangle starting
    // at (-270, -480).
    const Vector2 extent = size();
    return {-extent.x * 0.5f, -extent.y * 0.5f, extent.x, extent.y};
}

Vector2 Canvas::pivotOnScreen() const {
    const Screen& s = screen();
    return {static_cast<float>(s.width()) * 0.5f, static_cast<float>(s.height()) * 0.5f};
}

}  // namespace ma
