#pragma once

#include "platform/Component.h"
#include "platform/Rect.h"
#include "platform/Vector2.h"

namespace ma {

class Screen;

// The root of a UI tree, drawn over the screen (screen-space overlay). One canvas unit is
// scaleFactor pixels, so the canvas is the screen's size divided by the scale factor. The
// canvas decides its own rectangle: centred on its pivot, covering the whole screen.
class Canvas final : public Component {
public:
    float scaleFactor() const { return scaleFactor_; }
    // Non-positive factors are ignored: they would collapse or invert every rectangle.
    void SetScaleFactor(float factor);

    const Screen& screen() const;
    // Width and height in canvas units.
    Vector2 size() const;
    // The canvas rectangle relative to its pivot (the screen centre).
    Rect rect() const;
    // The screen point, in pixels, where the canvas's pivot sits.
    Vector2 pivotOnScreen() const;

    // A canvas makes itself known to the pointer, which looks for UI only under canvases.
    void OnCreate() override;
    void OnDestroy() override;

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace ma
