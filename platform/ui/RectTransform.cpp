/*
 * Works out where a rectangle lies on the screen by climbing to the nearest canvas and laying out
 * each level on the way back down. Nothing is cached, so a query sees changes to parents or screen
 * size at once, at a cost that grows with depth. The conversions from screen points use the pivot
 * and scale found this way.
 */
#include "platform/ui/RectTransform.h"

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace ma {
namespace {

// A rectangle placed in screen pixels: its own rectangle (origin at its pivot), where that
// pivot sits on the screen, and how many pixels one unit of it spans.
struct Frame {
    Rect rect;
    Vector2 pivotOnScreen;
    float pixelsPerUnit = 1.0f;
    // Null when the climb met no canvas; the conversions from screen points then return false.
    const Canvas* canvas = nullptr;
};

Frame FrameOf(const SceneObject* object);

Frame FrameOfRect(const RectTransform& rt, const SceneObject& object) {
    const Frame parent = FrameOf(object.parent());
    const Vector2 parentMin = parent.rect.min();
    const Vector2 parentSize = parent.rect.size();
    const Vector2 anchorMin = rt.anchorMin();
    const Vector2 anchorMax = rt.anchorMax();
    const Vector2 cornerMin{parentMin.x + parentSize.x * anchorMin.x,
                            parentMin.y + parentSize.y * anchorMin.y};
    const Vector2 cornerMax{parentMin.x + parentSize.x * anchorMax.x,
                            parentMin.y + parentSize.y * anchorMax.y};
    const Vector2 span = cornerMax - cornerMin;
    // Along x, with a parent from -200 to 200, anchors 0 and 1, pivot 0.5, sizeDelta -20 and
    // position 0: the span is 400, the size 380, the reference point 0, and the rectangle runs
    // from -190 to 190.
    const Vector2 size = span + rt.sizeDelta();
    const Vector2 pivot = rt.pivot();
    const Vector2 reference{cornerMin.x + span.x * pivot.x, cornerMin.y + span.y * pivot.y};
    const Vector2 pivotInParent = reference + rt.anchoredPosition();

    Frame frame;
    frame.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    frame.pivotOnScreen = parent.pivotOnScreen + pivotInParent * parent.pixelsPerUnit;
    frame.pixelsPerUnit = parent.pixelsPerUnit;
    frame.canvas = parent.canvas;
    return frame;
}

Frame FrameOf(const SceneObject* object) {
    if (!object) return {};
    // The canvas is looked for first because it ends the climb: nothing above it affects the
    // layout below.
    if (const Canvas* canvas = object->GetComponent<Canvas>()) {
        return {canvas->rect(), canvas->pivotOnScreen(), canvas->scaleFactor(), canvas};
    }
    if (const RectTransform* rt = object->GetComponent<RectTransform>()) {
        return FrameOfRect(*rt, *object);
    }
    // An object without a rectangle passes its parent's through, like a full-stretch rectangle.
    return FrameOf(object->parent());
}

}  // namespace

Rect RectTransform::rect() const {
    return FrameOf(&object()).rect;
}

Vector2 RectTransform::pivotOnScreen() const {
    return FrameOf(&object()).pivotOnScreen;
}

bool RectTransform::SetPivotOnScreen(Vector2 screenPoint) {
    const Frame frame = FrameOf(&object());
    if (!frame.canvas) return false;
    // Dividing turns pixels into the units of anchoredPosition: at 2 pixels per unit, a target 30
    // pixels to the right adds 15.
    const Vector2 shift = (screenPoint - frame.pivotOnScreen) / frame.pixelsPerUnit;
    anchoredPosition_.x += shift.x;
    anchoredPosition_.y += shift.y;
    return true;
}

Canvas* RectTransform::canvas() const {
    return object().GetComponentInParent<Canvas>();
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const {
    const Frame frame = FrameOf(&object());
    if (!frame.canvas) return false;
    local = (screenPoint - frame.pivotOnScreen) / frame.pixelsPerUnit;
    return true;
}

}  // namespace ma
