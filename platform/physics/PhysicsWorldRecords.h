#pragma once

// The world's own bookkeeping, shared by its source files and by nothing else.

#include <cstdint>
#include <limits>
#include <vector>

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
    // The pose the current step started from: whether the step moved the body.
    Vector3 startPosition;
    Quaternion startRotation;
    std::vector<std::uint32_t> colliders;
};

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
    Aabb bounds;
    WorldShape world;
    std::uint64_t userData = 0;
    // The centre's offset from the parent position, turned by the parent rotation: while the
    // parent only moves, the shape is moved by it instead of being made again.
    Vector3 worldOffset;
    ColliderShape shape;
    Vector3 center;
    Quaternion rotation;
    // Static colliders: the pose the collider's offset is applied to.
    Vector3 staticPosition;
    Quaternion staticRotation;
    // Colliders on bodies: the static colliders near them, gathered from the grid for an area
    // around the collider and reused while the collider stays inside that area.
    std::vector<StaticGrid::Entry> neighbours;
    Aabb neighbourArea;
    std::uint32_t neighbourRevision = 0;
    std::uint32_t awakeIndex = kNotListed;  // in the world's awake colliders
};

}  // namespace ma
