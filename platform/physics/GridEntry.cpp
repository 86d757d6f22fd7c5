#include "platform/physics/GridEntry.h"

#include "platform/physics/WorldShape.h"

namespace ma {

GridShape GridShape::Of(const WorldShape& world, int layer, bool enabled, bool trigger) {
    GridShape s;
    s.center = world.center;
    s.type = world.type;
    s.layer = static_cast<std::uint8_t>(layer);
    s.enabled = enabled;
    s.trigger = trigger;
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

}  // namespace ma
