#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace ma {

class Collider;
class Engine;
class Rigidbody;

// The engine's physics: one world for the loaded scenes, bound to the Rigidbody and Collider
// components. Each fixed step pushes poses that game code wrote to objects into the world,
// simulates, writes the bodies' poses back to their objects and then reports contacts to the
// live components of both sides (and of their bodies' objects, where those differ).
class Physics {
public:
    // Every layer but 2, the layer that queries skip unless asked for it.
    static constexpr std::uint32_t kDefaultQueryLayers = ~(1u << 2);

    struct Hit {
        Collider* collider = nullptr;
        Vector3 point;
        Vector3 normal;
        float distance = 0.0f;
    };

    explicit Physics(Engine& engine);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    PhysicsWorld& world() { return world_; }
    const PhysicsWorld& world() const { return world_; }
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
        world_.IgnoreLayerCollision(layerA, layerB, ignore);
    }

    void Step(float seconds);

    // Live colliders overlapping the sphere, written to `results` (cleared first).
    std::size_t OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results,
                              std::uint32_t layerMask = kDefaultQueryLayers,
                              QueryTriggers triggers = QueryTriggers::Include) const;
    std::optional<Hit> Raycast(Vector3 origin, Vector3 direction,
                               float maxDistance = std::numeric_limits<float>::infinity(),
                               std::uint32_t layerMask = kDefaultQueryLayers,
                               QueryTriggers triggers = QueryTriggers::Include) const;

private:
    friend class Rigidbody;
    friend class Collider;
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    static Collider* FromUserData(std::uint64_t userData);
    void Dispatch(const ContactEvent& event);

    Engine& engine_;
    PhysicsWorld world_;
    std::vector<Rigidbody*> bodies_;
    mutable std::vector<ColliderId> scratch_;
    std::vector<ContactEvent> delivering_;
};

}  // namespace ma
