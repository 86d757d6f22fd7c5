#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/physics/Aabb.h"
#include "platform/physics/AwakePairs.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/StaticGrid.h"

namespace ma {

struct WorldShape;

// The physics of one scene, standalone: rigid bodies, colliders attached to them or standing on
// their own (static), a layer collision matrix, contact reports and queries. Shaped for the game's
// map: a few moving bodies among up to a hundred thousand props that rest. Static colliders and
// the colliders of resting bodies sit in loose grids and are looked at only where a moving
// collider or a query reaches them, so a step costs in proportion to what moves and what it
// meets, the same on a small map as on a large one of the same density.
//
// Resting: a kinematic body without velocity, angular velocity or a pending move rests (sleeps)
// from its creation, or from the end of the first step it spent without moving, until it is
// moved, given a speed, made dynamic, teleported or changed (its colliders included); then it is
// awake again at once. A resting body is not visited by a step. Its touches with static colliders
// and with other resting bodies go on being reported (as stays), and an awake collider finds it
// as it finds static colliders. A static collider that appears or changes where resting bodies
// are wakes them, so that their touches with it are found. Dynamic bodies never rest. Resting
// changes nothing that is reported or queried.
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
//  4. Kinematic bodies that did not move in the step come to rest.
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
    // Whether the body is awake: a resting body is not (see Resting above).
    bool IsAwake(BodyId body) const;
    std::uint64_t GetUserData(BodyId body) const;
    void SetUserData(BodyId body, std::uint64_t userData);

    Vector3 GetPosition(BodyId body) const;
    Quaternion GetRotation(BodyId body) const;
    // Teleports at once and cancels a pending MovePosition / MoveRotation. A resting body wakes,
    // unless it is already there, and rests again only after a step without such a write.
    void SetPosition(BodyId body, Vector3 position);
    void SetRotation(BodyId body, Quaternion rotation);
    // Both at once, placing the colliders once.
    void SetPose(BodyId body, Vector3 position, Quaternion rotation);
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
    // The bodies the last Step moved, in ascending slot order: the kinematic bodies that moved
    // and every awake dynamic one.
    const std::vector<BodyId>& movedBodies() const { return moved_; }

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
    std::size_t awakeBodyCount() const { return awakeBodies_.size(); }

private:
    struct BodyRecord;
    struct ColliderRecord;
    struct Neighbour;
    enum class PairKind : std::uint8_t { None, Trigger, Collision };
    // How an awake collider meets the grid's colliders: not at all (its body detects nothing),
    // only through triggers (a solid one on a kinematic body), or in every way.
    enum class Meets : std::uint8_t { Nothing, Triggers, Everything };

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
    // Applies a change of a collider's geometry and files the collider again.
    template <class Change>
    void Reshape(std::uint32_t slot, Change&& change);
    // Re-files a static collider whose geometry was just recomputed.
    void StaticChanged(std::uint32_t slot, const Aabb& oldBounds);
    void ForgetBodyContacts(const BodyRecord& body);
    void ReleaseCollider(std::uint32_t slot);

    // Resting (PhysicsWorldRest.cpp). A collider of a body is filed where its body's state puts
    // it: among the awake colliders, in the grid while the body rests, nowhere while disabled.
    static bool AtRest(const BodyRecord& body);
    void Wake(std::uint32_t bodySlot);
    void Rest(std::uint32_t bodySlot);
    // Sets a body's pose at once, waking it until a step passes without a write, and places its
    // colliders there.
    void Teleport(std::uint32_t bodySlot, Vector3 position, Quaternion rotation, bool turned);
    void File(std::uint32_t slot);
    void Unfile(std::uint32_t slot);
    void FileInGrid(std::uint32_t slot);
    // The collider as the grid keeps it.
    GridEntry GridEntryOf(std::uint32_t slot) const;
    GridShape GridShapeOf(std::uint32_t slot) const;
    void UnfileFromGrid(std::uint32_t slot);
    void AddAwake(std::uint32_t slot);
    Meets MeetsOf(const ColliderRecord& c) const;
    bool SolidOf(const ColliderRecord& c) const;
    // The awake collider's entry follows a change of its flags or its body's.
    void Refresh(std::uint32_t slot);
    void RemoveAwake(std::uint32_t slot);
    void CountAwake(int layer, int change);
    // Something in the grid changed within `area`: the neighbour lists that cover it are stale.
    void GridChanged(const Aabb& area);
    // Every neighbour list is stale.
    void ForgetNeighbours();
    // A collider in the grid that may have started touching others there: the next step looks.
    void MarkFresh(std::uint32_t slot);
    void MarkLayersFresh(std::uint32_t layers);
    void TouchFresh();
    const std::vector<std::uint32_t>& SortedAwakeBodies();
    void Settle();

    // Whether any dynamic body that detects collisions moved.
    bool Integrate(float dt);
    void Separate();
    // Lists, for each awake collider of a dynamic body, the awake colliders it is to be pushed
    // out of (or apart from) in this step: those whose bounds overlap its own as the step's
    // separation begins.
    void FindSeparationPartners();
    bool SeparateCollider(std::uint32_t bodySlot, std::uint32_t colliderSlot);
    void PushOut(std::uint32_t bodySlot, Vector3 normal, float depth);
    void PushApart(std::uint32_t bodyA, std::uint32_t bodyB, Vector3 normal, float depth);
    // The pairs of awake colliders on different bodies whose bounds overlap, among those that
    // keep(box) keeps, as indices into awakeBoxes_, the one lower along x first. Few are swept
    // along x (which keeps the awake list sorted by it), many paired through cells.
    // `all` says whether it keeps every one.
    template <class Keep>
    void PairAwakeColliders(Keep keep, bool all, std::vector<AwakePairs::Pair>& pairs);
    // The same among awakeBoxes_[index(k)] for k below `count`, in ascending order of index;
    // `sorted` says whether they are in order along x, so that they can be swept.
    template <class Index>
    void PairAmong(std::size_t count, Index index, bool sorted,
                   std::vector<AwakePairs::Pair>& pairs);
    // Puts the awake colliders in order along x (the order of the last step barely changes).
    void SortAwakeAlongX();
    void FindContacts();
    // Touches of pairs that rest on both sides carry on from the last step, checked again.
    void CarryRestingTouches();
    void TouchAwakePairs();
    bool Detects(const ColliderRecord& c) const;
    // Whether the collider's neighbour list still covers it; GatherNeighbours makes it so.
    bool NeighboursFit(const ColliderRecord& c) const;
    void GatherNeighbours(std::uint32_t slot);
    // Adds the touches of a moving collider with the static colliders near it.
    void TouchStatics(std::uint32_t slot);
    PairKind Classify(std::uint32_t bodyA, int layerA, bool triggerA, std::uint32_t bodyB,
                      int layerB, bool triggerB) const;
    PairKind Classify(const ColliderRecord& a, const ColliderRecord& b) const;
    // The pair of the collider in `slot` with the awake one in `other`, of the kind Classify
    // gave, if it touches.
    void AddTouch(std::uint32_t slot, std::uint32_t other, PairKind kind);
    static bool TriggerTouches(const WorldShape& a, const WorldShape& b);
    static bool TriggerTouches(const WorldShape& a, const GridShape& b);
    // A touch of the two in this step, its ids and user data filled in.
    ContactTracker::Touch& AddTouchRecord(std::uint32_t slot, std::uint32_t other,
                                          std::uint32_t otherGeneration, bool trigger);
    void AddTriggerTouch(std::uint32_t slot, std::uint32_t other, std::uint32_t otherGeneration);
    // The collision of the collider in `slot` with the one in `other`, placed as `otherWorld`.
    void AddCollisionTouch(std::uint32_t slot, std::uint32_t other, std::uint32_t otherGeneration,
                           const WorldShape& otherWorld);
    bool Accepts(const ColliderRecord& c, std::uint32_t layerMask, QueryTriggers triggers) const;
    std::uint32_t NextStamp() const;

    PhysicsSettings settings_;
    std::uint32_t ignoredLayers_[kLayerCount] = {};
    std::vector<BodyRecord> bodies_;
    std::vector<ColliderRecord> colliders_;
    // Each collider slot's user data, which every report carries: kept apart from the records,
    // so that a step recording a touch reads it from a short array rather than from a record
    // far off in memory.
    std::vector<std::uint64_t> colliderUserData_;
    std::vector<std::uint32_t> freeBodies_;
    std::vector<std::uint32_t> freeColliders_;
    std::size_t bodyCount_ = 0;
    std::size_t colliderCount_ = 0;
    // The awake bodies, sorted by slot when a step walks them.
    std::vector<std::uint32_t> awakeBodies_;
    bool awakeBodiesSorted_ = true;
    // The enabled colliders of awake bodies. A few are paired by a sweep along x, kept sorted by
    // their bounds' lower x; many through cells (AwakePairs). Their bounds and bodies are kept
    // side by side too (awakeBoxes_[i] is awake_[i]'s), for the loops that walk them all.
    struct AwakeBox {
        Aabb bounds;
        std::uint32_t slot;
        std::uint32_t body;
        Meets meets;
        // Not a trigger, and its body detects collisions: it may push or be pushed.
        bool solid;
    };
    void CountAwakeKind(const AwakeBox& box, int change);
    std::vector<std::uint32_t> awake_;
    std::vector<AwakeBox> awakeBoxes_;
    // How many of them are on each layer, and the layers with any: a query for other layers
    // need not look at them.
    std::uint32_t awakeOnLayer_[kLayerCount] = {};
    std::uint32_t awakeLayers_ = 0;
    // How many of them meet nothing, and how many are solid: a search for pairs that leaves
    // those out or takes only these may then find it has all to look at.
    std::uint32_t awakeMeetingNothing_ = 0;
    std::uint32_t awakeSolid_ = 0;
    // Static colliders and the enabled colliders of resting bodies.
    StaticGrid grid_;
    // Bumped when the grid changed so often since the last step that every neighbour list is
    // taken as out of date rather than each looked at.
    std::uint32_t gridRevision_ = 1;
    // Changes of the grid since the last step began.
    std::uint32_t gridChanges_ = 0;
    std::vector<std::uint32_t> fresh_;
    std::size_t gridTriggers_ = 0;
    std::size_t restingColliders_ = 0;
    std::size_t restingTriggers_ = 0;
    AwakePairs awakePairs_;
    std::vector<Aabb> awakeBounds_;
    std::vector<AwakePairs::Pair> awakePairList_;
    // The separation partners of awake collider i: awakeBoxes_ indices
    // partners_[partnerStart_[i]] to partners_[partnerStart_[i + 1]], in slot order.
    std::vector<AwakePairs::Pair> partnerPairs_;
    // The awake colliders a search for pairs looks at, as indices into awakeBoxes_.
    std::vector<std::uint32_t> chosen_;
    std::vector<std::uint32_t> partnerStart_;
    std::vector<std::uint32_t> partners_;
    // Where a neighbour list is gathered before it is put in order.
    struct Gathered {
        GridEntry entry;
        const GridShape* shape;
        PairKind kind;
    };
    std::vector<Gathered> gathered_;
    ContactTracker tracker_;
    std::vector<ContactEvent> events_;
    std::vector<BodyId> moved_;
    // Kinematic bodies that stood still through the step being taken.
    std::vector<std::uint32_t> comingToRest_;
    // One mark per collider slot, so that a ray walking several cells tests a collider once.
    mutable std::vector<std::uint32_t> stamps_;
    mutable std::uint32_t stamp_ = 0;
};

}  // namespace ma
