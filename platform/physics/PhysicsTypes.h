#pragma once

#include <cstdint>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/physics/PhysicsIds.h"

namespace ma {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

enum class ShapeType : std::uint8_t { Sphere, Box, Capsule };

// Geometry in the collider's own frame. A capsule's axis is its local y; `height` is the full
// length including both caps, so a height below 2 × radius makes it a sphere.
struct ColliderShape {
    ShapeType type = ShapeType::Sphere;
    float radius = 0.5f;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
    float height = 2.0f;

    static ColliderShape Sphere(float radius) { return {ShapeType::Sphere, radius, {}, 0.0f}; }
    static ColliderShape Box(Vector3 halfExtents) {
        return {ShapeType::Box, 0.0f, halfExtents, 0.0f};
    }
    static ColliderShape Capsule(float radius, float height) {
        return {ShapeType::Capsule, radius, {}, height};
    }
};

struct BodySettings {
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;
    Vector3 angularVelocity;  // radians per second about each world axis
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool detectCollisions = true;
    bool useGravity = true;
    std::uint64_t userData = 0;
};

struct ColliderSettings {
    ColliderShape shape;
    // Offset of the shape from its parent pose: the body's pose, or the static pose given at
    // creation and by SetStaticPose.
    Vector3 center;
    Quaternion rotation;
    bool isTrigger = false;
    bool enabled = true;
    int layer = 0;
    std::uint64_t userData = 0;
};

enum class ContactKind : std::uint8_t {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
};

// One report of one pair, `a` holding the lower slot index. For collision enter and stay:
// `normal` points from b toward a (the way a is pushed out of b), `point` lies in the overlap,
// `relativeVelocity` is a's velocity minus b's as they were before this step separated them.
// Trigger reports and exits carry zero vectors.
struct ContactEvent {
    ColliderId a;
    ColliderId b;
    ContactKind kind = ContactKind::TriggerEnter;
    std::uint64_t userDataA = 0;
    std::uint64_t userDataB = 0;
    Vector3 point;
    Vector3 normal;
    Vector3 relativeVelocity;
};

struct RaycastHit {
    ColliderId collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

enum class QueryTriggers : std::uint8_t { Include, Ignore };

}  // namespace ma
