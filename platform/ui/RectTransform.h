#pragma once

#include "platform/Component.h"
#include "platform/Rect.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace ma {

class Canvas;

// The layout of a UI rectangle inside its parent's rectangle. Anchors are fractions of the
// parent rectangle (equal anchors: a fixed point; apart: the rectangle stretches with the
// parent); sizeDelta is the size beyond the anchors' span; the pivot is the point of this
// rectangle (as fractions of its size) that anchoredPosition places, relative to the anchors'
// reference point. The parent rectangle is the parent object's canvas or RectTransform; an
// object with a Canvas takes the canvas rectangle and ignores these settings.
//
// Layout walks plain offsets: transform rotation and scale of UI objects are not taken into
// account.
class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 anchoredPosition() const { return {anchoredPosition_.x, anchoredPosition_.y}; }
    // Keeps the depth (z) of anchoredPosition3D.
    void SetAnchoredPosition(Vector2 position) {
        anchoredPosition_.x = position.x;
        anchoredPosition_.y = position.y;
    }
    Vector3 anchoredPosition3D() const { return anchoredPosition_; }
    void SetAnchoredPosition3D(Vector3 position) { anchoredPosition_ = position; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

    // This rectangle in its own coordinates, whose origin is the pivot.
    Rect rect() const;
    // Where the pivot sits on the screen, in pixels (meaningful under a canvas only).
    Vector2 pivotOnScreen() const;
    // Moves the anchored position so that the pivot sits on this screen point, in pixels; the
    // depth is kept. False, with nothing moved, when the rectangle is not under a canvas.
    bool SetPivotOnScreen(Vector2 screenPoint);
    // The nearest canvas on this object or above it, or nullptr.
    Canvas* canvas() const;

    // A screen point (pixels, origin lower left) in this rectangle's coordinates, as rect() uses
    // them. False, with `local` untouched, when the rectangle is not under a canvas.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector3 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace ma
