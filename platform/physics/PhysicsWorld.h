#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/physics/Aabb.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/StaticGrid.h"

namespace ma {

struct WorldShape;

// The physics of one scene, standalone: rigid bodies, colliders attached to them or standing on
// their own (static), a layer collision matrix, contact reports and queries. Shaped for the game's
// map: a few moving bodies among up to a hundred thousand static props. Static colliders sit in a
// uniform grid and are looked at only where a moving collider or a query reaches them, so a step
// costs the same on a small map as on a large one of the same density.
//
// Step(dt), in order:
//  1. Dynamic bodies: velocity += (gravity + force / mass) × dt, then drag (v /= 1 + drag × dt),
//     then position += velocity × dt; accumulated forces are cleared. Kinematic bodies go to
//     their MovePosition target if one was given since the last step, otherwise they advance by
//     their own velocity; gravity, forces and impulses never move them.
//  2. Dynamic bodies are pushed out of the ground plane and of the solid colliders they overlap
//     (static, kinematic, or dynamic shared by inverse mass); the speed into each contact is
//     removed and friction slows the sliding. Angular motion is only integrated, never caused.
//  3. Touching pairs are found and turned into reports, drained from contactEvents() until the
//     next Step. A trigger pair needs a body on one side; a collision pair needs a dynamic body.
//     A collider that is disabled or destroyed, or whose body stops detecting collisions, stops
//     reporting without an exit; enabled again while touching, it reports a new enter.
//
// Ids are checked on every call: a stale or null id makes setters do nothing and getters return
// a default. Main thread only; queries may be called from inside contact handling.
class PhysicsWorld {
public:
    static constexpr float kDefaultStep = 0.02f;

    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const PhysicsSettings& settings() const { return settings_; }
    void SetGravity(Vector3 gravity) { settings_.gravity = gravity; }
    void SetGround(bool enabled, float height);

    // Pairs whose layers are ignored never touch. Layers outside 0-31 are ignored.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    BodyId CreateBody(const BodySettings& settings = {});
    // Destroys the body's colliders too, without exit reports.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;

    Vector3 GetPosition(BodyId body) const;
    Quaternion GetRotation(BodyId body) const;
    // Teleports at once and cancels a pending MovePosition / MoveRotation.
    void SetPosition(BodyId body, Vector3 position);
    void SetRotation(BodyId body, Quaternion rotation);
    // Where the next Step puts the body. A kinematic body's velocity for that step's contact
    // reports is the distance over the step time; its stored velocity is not changed. A dynamic
    // body starts that step from there and moves on with its own velocity.
    void MovePosition(BodyId body, Vector3 position);
    void MoveRotation(BodyId body, Quaternion rotation);
    Vector3 GetVelocity(BodyId body) const;
    void SetVelocity(BodyId body, Vector3 velocity);
    Vector3 GetAngularVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, Vector3 radiansPerSecond);
    float GetMass(BodyId body) const;
    // Masses below 1e-6 (and non-numbers) are taken as 1e-6, so that impulses stay finite.
    void SetMass(BodyId body, float mass);
    float GetDrag(BodyId body) const;
    void SetDrag(BodyId body, float drag);
    float GetAngularDrag(BodyId body) const;
    void SetAngularDrag(BodyId body, float drag);
    bool IsKinematic(BodyId body) const;
    // Becoming kinematic stops the body (velocity and angular velocity 0): from then on it moves
    // only as game code says, not on with the speed the simulation gave it.
    void SetKinematic(BodyId body, bool kinematic);
    bool GetDetectCollisions(BodyId body) const;
    void SetDetectCollisions(BodyId body, bool detect);
    bool GetUseGravity(BodyId body) const;
    void SetUseGravity(BodyId body, bool useGravity);

    // Dynamic bodies only. A force acts over the next step (velocity += force / mass × dt); an
    // impulse changes the velocity at once by impulse / mass.
    void AddForce(BodyId body, Vector3 force);
    void AddImpulse(BodyId body, Vector3 impulse);
    // An impulse of `force` away from `center`, falling off linearly to 0 at `radius` (radius 0
    // reaches everything at full force); nothing beyond the radius. The direction is taken from
    // a centre lowered by `upwardsModifier`, which lifts what it throws.
    void AddExplosionForce(BodyId body, float force, Vector3 center, float radius,
                           float upwardsModifier = 0.0f);

    // Attached to a body: its world pose is the body's pose × the collider's centre and rotation.
    // Returns the null id for an invalid body.
    ColliderId CreateCollider(BodyId body, const ColliderSettings& settings);
    // On its own: the world pose is the given pose × the collider's centre and rotation.
    ColliderId CreateStaticCollider(const ColliderSettings& settings, Vector3 position = {},
                                    Quaternion rotation = {});
    void DestroyCollider(ColliderId collider);
    bool IsValid(ColliderId collider) const;

    BodyId GetBody(ColliderId collider) const;  // the null id for a static collider
    bool IsEnabled(ColliderId collider) const;
    void SetEnabled(ColliderId collider, bool enabled);
    bool IsTrigger(ColliderId collider) const;
    void SetTrigger(ColliderId collider, bool trigger);
    int GetLayer(ColliderId collider) const;
    void SetLayer(ColliderId collider, int layer);
    std::uint64_t GetUserData(ColliderId collider) const;
    void SetUserData(ColliderId collider, std::uint64_t userData);
    ColliderShape GetShape(ColliderId collider) const;
    void SetShape(ColliderId collider, const ColliderShape& shape);
    void SetLocalPose(ColliderId collider, Vector3 center, Quaternion rotation = {});
    // Static colliders only (rare: the grid is updated).
    void SetStaticPose(ColliderId collider, Vector3 position, Quaternion rotation = {});
    Aabb GetBounds(ColliderId collider) const;

    void Step(float dt = kDefaultStep);
    // The reports of the last Step, in a fixed order (by the pairs' slot indices). A Step with a
    // time that is not positive does nothing and reports nothing.
    const std::vector<ContactEvent>& contactEvents() const { return events_; }

    // Every enabled collider on a layer of `layerMask` that overlaps the sphere, in ascending
    // slot order. Returns the count written to `results` (which is cleared first).
    std::size_t OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                              std::vector<ColliderId>& results,
                              QueryTriggers triggers = QueryTriggers::Include) const;
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      std::uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Include) const;
    // Every collider the ray meets (once each), nearest first.
    std::size_t RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                           std::uint32_t layerMask, std::vector<RaycastHit>& results,
                           QueryTriggers triggers = QueryTriggers::Include) const;

    std::size_t bodyCount() const { return bodyCount_; }
    std::size_t colliderCount() const { return colliderCount_; }

private:
    struct BodyRecord;
    struct ColliderRecord;
    enum class PairKind : std::uint8_t { None, Trigger, Collision };

    BodyRecord* Find(BodyId id);
    const BodyRecord* Find(BodyId id) const;
    ColliderRecord* Find(ColliderId id);
    const ColliderRecord* Find(ColliderId id) const;
    ColliderId IdOf(std::uint32_t slot) const;
    BodyId IdOf(const BodyRecord& body) const;

    ColliderId AddCollider(const ColliderSettings& settings, std::uint32_t body,
                           Vector3 parentPosition, Quaternion parentRotation);
    void PlaceCollider(std::uint32_t slot);
    // Re-places the body's colliders; `turned` says whether its rotation changed too.
    void PlaceBodyColliders(std::uint32_t bodySlot, bool turned);
    void StaticChanged(std::uint32_t slot, bool wasInGrid, const Aabb& oldBounds);
    void AddMoving(std::uint32_t slot);
    void RemoveMoving(std::uint32_t slot);
    void CountMoving(int layer, int change);
    void ForgetBodyContacts(const BodyRecord& body);
    void ReleaseCollider(std::uint32_t slot);

    void Integrate(float dt);
    void Separate();
    bool SeparateCollider(std::uint32_t bodySlot, std::uint32_t colliderSlot);
    void PushOut(std::uint32_t bodySlot, Vector3 normal, float depth);
    void PushApart(std::uint32_t bodyA, std::uint32_t bodyB, Vector3 normal, float depth);
    void FindContacts();
    // Whether the collider's neighbour list still covers it; GatherNeighbours makes it so.
    bool NeighboursFit(const ColliderRecord& c) const;
    void GatherNeighbours(std::uint32_t slot);
    // Adds the touches of a moving collider with the static colliders near it.
    void TouchStatics(std::uint32_t slot);
    PairKind Classify(const ColliderRecord& moving, const ColliderRecord& other) const;
    void AddTouch(std::uint32_t movingSlot, std::uint32_t otherSlot, PairKind kind);
    static bool TriggerTouches(const WorldShape& a, const WorldShape& b);
    void AddTriggerTouch(std::uint32_t movingSlot, std::uint32_t otherSlot);
    bool Accepts(const ColliderRecord& c, std::uint32_t layerMask, QueryTriggers triggers) const;
    std::uint32_t NextStamp() const;

    PhysicsSettings settings_;
    std::uint32_t ignoredLayers_[kLayerCount] = {};
    std::vector<BodyRecord> bodies_;
    std::vector<ColliderRecord> colliders_;
    std::vector<std::uint32_t> freeBodies_;
    std::vector<std::uint32_t> freeColliders_;
    std::size_t bodyCount_ = 0;
    std::size_t colliderCount_ = 0;
    // Enabled colliders on bodies, kept sorted by their bounds' lower x for the sweep.
    std::vector<std::uint32_t> moving_;
    // How many of them are on each layer, and the layers with any: a query for other layers
    // need not look at them.
    std::uint32_t movingOnLayer_[kLayerCount] = {};
    std::uint32_t movingLayers_ = 0;
    StaticGrid grid_;
    // Bumped whenever a static collider is added, removed, moved or reshaped: the neighbour
    // lists gathered from the grid are then out of date.
    std::uint32_t staticRevision_ = 1;
    std::size_t staticTriggers_ = 0;
    ContactTracker tracker_;
    std::vector<ContactEvent> events_;
    // One mark per collider slot, so that a ray walking several cells tests a collider once.
    mutable std::vector<std::uint32_t> stamps_;
    mutable std::uint32_t stamp_ = 0;
};

}  // namespace ma
