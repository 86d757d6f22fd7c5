#pragma once

// The world's own bookkeeping, shared by its source files and by nothing else.

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics/PhysicsMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldShape.h"

namespace ma {

inline constexpr std::uint32_t kNoBody = std::numeric_limits<std::uint32_t>::max();
// Not in the list an index field refers to.
inline constexpr std::uint32_t kNotListed = std::numeric_limits<std::uint32_t>::max();

struct PhysicsWorld::BodyRecord {
    std::uint32_t generation = 1;
    bool alive = false;
    bool kinematic = false;
    bool detectCollisions = true;
    bool useGravity = true;
    bool hasMoveTarget = false;
    bool hasRotationTarget = false;
    bool awake = false;
    // Placed by a write of its pose since the last step: a body set somewhere every frame stays
    // awake instead of resting and waking again between every two steps.
    bool placedSinceStep = false;
    std::uint32_t awakeIndex = kNotListed;  // in the world's awake bodies
    std::uint64_t userData = 0;
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;
    Vector3 angularVelocity;
    Vector3 force;
    // The velocity of the current step before contacts changed it: what collision reports carry.
    Vector3 stepVelocity;
    Vector3 moveTarget;
    Quaternion rotationTarget;
    float mass = 1.0f;
    float inverseMass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    std::vector<std::uint32_t> colliders;
};

// What an awake collider keeps of a collider in the grid near it, copied from the grid (which
// keeps it beside the entry, so that gathering reads no records), so that a step reads its own
// short list rather than memory all over the map. Whatever of it changes either files the
// collider anew or marks the lists around it stale, and so does whatever changes how the two
// pair. Those that cannot pair with it are left out: disabled colliders, those of bodies that
// detect nothing, and those the two's kinds or layers keep apart.
struct PhysicsWorld::Neighbour {
    GridShape shape;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    PairKind kind = PairKind::None;
};

// Not moving, and not about to: a kinematic body without speed or a pending move.
inline bool PhysicsWorld::AtRest(const BodyRecord& b) {
    return b.kinematic && !b.hasMoveTarget && !b.hasRotationTarget &&
           physics_math::IsZero(b.velocity) && physics_math::IsZero(b.angularVelocity);
}

// Ordered so that what the broad phase, the narrow phase and the queries read (flags,
// generation, bounds, world shape) shares the record's first two cache lines, which start at a
// line's edge.
struct alignas(64) PhysicsWorld::ColliderRecord {
    bool alive = false;
    bool trigger = false;
    bool enabled = true;
    bool inGrid = false;
    // In the grid, not yet looked at against the other colliders there.
    bool fresh = false;
    std::uint8_t layer = 0;
    std::uint32_t generation = 1;
    std::uint32_t body = kNoBody;
    std::uint32_t awakeIndex = kNotListed;  // in the world's awake colliders
    Aabb bounds;
    WorldShape world;
    // The centre's offset from the parent position, turned by the parent rotation: while the
    // parent only moves, the shape is moved by it instead of being made again.
    Vector3 worldOffset;
    ColliderShape shape;
    Vector3 center;
    Quaternion rotation;
    // Static colliders: the pose the collider's offset is applied to.
    Vector3 staticPosition;
    Quaternion staticRotation;
    // Colliders on bodies: the colliders of the grid near them, gathered for an area around the
    // collider and reused while the collider stays inside that area, in slot order. Their
    // bounds are scanned four at a time (neighbour i's in quad i / 4); the rest is looked at for
    // the few that overlap.
    std::vector<AabbQuad> neighbourBounds;
    std::vector<Neighbour> nearby;
    Aabb neighbourArea;
    std::uint32_t neighbourRevision = 0;
};

// Inline: a step calls it for every body that moves.
inline void PhysicsWorld::PlaceBodyColliders(std::uint32_t bodySlot, bool turned) {
    const BodyRecord& b = bodies_[bodySlot];
    if (turned) {
        for (std::uint32_t slot : b.colliders) PlaceCollider(slot);
        return;
    }
    const Vector3 position = b.position;
    ColliderRecord* const records = colliders_.data();
    AwakeBox* const boxes = awakeBoxes_.data();
    for (std::uint32_t slot : b.colliders) {
        ColliderRecord& c = records[slot];
        c.world.MoveTo(position + c.worldOffset);
        // Each copy of the bounds is worked out from the shape: reading the fresh bounds back as
        // a whole would wait for the stores that wrote them.
        c.bounds = c.world.Bounds();
        if (c.awakeIndex != kNotListed) boxes[c.awakeIndex].bounds = c.world.Bounds();
    }
}

}  // namespace ma
