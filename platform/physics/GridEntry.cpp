/*
 * Packs a placed collider shape into the compact record the grid keeps, and unpacks it again.
 * Packing and unpacking must agree on the fields each shape type reuses: halfExtents.x carries a
 * sphere's or capsule's radius, and axes[0] a capsule's half segment.
 */
#include "platform/physics/GridEntry.h"

#include "platform/physics/WorldShape.h"

namespace ma {

GridShape GridShape::Of(const WorldShape& world, int layer, bool enabled, bool trigger,
                        bool detects) {
    GridShape s;
    s.center = world.center;
    s.type = world.type;
    // Kept in eight bits, so a layer must lie in 0 to 255; 256 would become 0.
    s.layer = static_cast<std::uint8_t>(layer);
    s.enabled = enabled;
    s.trigger = trigger;
    s.detects = detects;
    switch (world.type) {
        case ShapeType::Sphere:
            s.halfExtents = {world.radius, 0.0f, 0.0f};
            break;
        case ShapeType::Box:
            s.halfExtents = world.halfExtents;
            for (int i = 0; i < 3; ++i) s.axes[i] = world.axes[i];
            break;
        case ShapeType::Capsule:
            s.halfExtents = {world.radius, 0.0f, 0.0f};
            s.axes[0] = world.halfSegment;
            break;
    }
    return s;
}

WorldShape GridShape::World() const {
    WorldShape w = WorldWithoutExtent();
    // Computed only once the other fields are in place, as it is derived from them.
    w.extent = w.Extent();
    return w;
}

WorldShape GridShape::WorldWithoutExtent() const {
    WorldShape w;
    w.type = type;
    w.center = center;
    switch (type) {
        case ShapeType::Sphere:
            w.radius = halfExtents.x;
            break;
        case ShapeType::Box:
            w.halfExtents = halfExtents;
            for (int i = 0; i < 3; ++i) w.axes[i] = axes[i];
            break;
        case ShapeType::Capsule:
            w.radius = halfExtents.x;
            w.halfSegment = axes[0];
            break;
    }
    return w;
}

}  // namespace ma
