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
// components. Each fixed step hands the world what was written to the bodies' objects since the
// last step (only those bodies are visited), simulates, writes the poses of the bodies the step
// moved back to their objects and then reports contacts to the live components of both sides
// (and of their bodies' objects, where those differ). A collider switched off by an earlier
// handler of the step (disabled, its object deactivated or destroyed, its body no longer
// detecting collisions) hears nothing more of that step, and causes nothing more to be heard.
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
    // The bodies whose objects were written since the last step.
    void NoteWritten(Rigidbody& body);
    void ForgetWrites(Rigidbody& body);
    static Collider* FromUserData(std::uint64_t userData);
    bool StillReports(const Collider& collider, ColliderId id) const;
    void Dispatch(const ContactEvent& event);

    Engine& engine_;
    PhysicsWorld world_;
    std::vector<Rigidbody*> written_;
    mutable std::vector<ColliderId> scratch_;
    std::vector<ContactEvent> delivering_;
};

}  // namespace ma
