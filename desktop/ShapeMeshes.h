#pragma once

#include <array>

#include "platform/render/Mesh.h"

namespace ma::desktop {

// The solids the 3D view draws, each filling the unit box around the origin (the plane lies in
// it at y = 0), plus a disc in the x-y plane for sprites and one of the segments a ring sprite
// is drawn in (kRingSegmentDegrees of a ring from the x axis towards y). One vertex buffer holds
// them all.
enum class Solid { Box, Cylinder, Sphere, Capsule, Plane, Disc, RingSegment };
constexpr int kSolidCount = 7;
constexpr int kRingSegments = 36;
constexpr float kRingSegmentDegrees = 360.0f / kRingSegments;

Solid SolidOf(MeshShape shape);

class ShapeMeshes {
public:
    struct Range {
        int first = 0;
        int count = 0;
    };

    ShapeMeshes();
    ~ShapeMeshes();
    ShapeMeshes(const ShapeMeshes&) = delete;
    ShapeMeshes& operator=(const ShapeMeshes&) = delete;

    // Position (3) and normal (3) per vertex, triangles.
    unsigned buffer() const { return buffer_; }
    Range range(Solid solid) const { return ranges_[static_cast<int>(solid)]; }

private:
    unsigned buffer_ = 0;
    std::array<Range, kSolidCount> ranges_{};
};

}  // namespace ma::desktop
