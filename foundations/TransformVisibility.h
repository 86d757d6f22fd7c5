#pragma once

#include "platform/Vector3.h"

namespace ma {

class RectTransform;
class Transform;

// Where a transform's position falls on the screen, as the main camera sees it. The camera is
// looked up at each call, so a camera switched on or off is followed at once. Without a main
// camera nothing is on screen and the screen positions are the origin.
class TransformVisibility {
public:
    TransformVisibility() = delete;

    // Strictly inside the screen: 0 < x < width and 0 < y < height, in pixels. A point behind
    // the camera is not excluded.
    static bool IsOnScreen(const Transform& transform);
    // The viewport point scaled to the canvas rectangle's size; z is the depth.
    static Vector3 GetNonClampedScreenPosition(const Transform& transform,
                                               const RectTransform& canvas);
    // As GetNonClampedScreenPosition, kept `minX` / `minY` away from the canvas edges.
    static Vector3 GetClampedScreenPosition(const Transform& transform, const RectTransform& canvas,
                                            float minX, float minY);
    // x into [minX, width - minX], y into [minY, height - minY]; z unchanged.
    static Vector3 ClampScreenPosition(Vector3 screenPosition, const RectTransform& canvas,
                                       float minX, float minY);
    static bool IsNearToTarget(const Transform& transform, const Transform& target,
                               float maxDistance);
};

}  // namespace ma
