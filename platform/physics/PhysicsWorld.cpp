/*
 * Keeps bodies and colliders in slot arrays and carries out their creation, destruction and
 * changes between steps. An id is a slot index with a generation; Find turns it into a record, or
 * null once the slot was freed or reused. A collider's world shape and bounds derive from its
 * parent's pose in PlaceCollider, and the collider is then filed either among the awake colliders
 * or in the grid. Changes therefore follow one order: take the collider out under its old bounds
 * or flags, write the new values, place it, file it again. GridChanged then makes nearby neighbour
 * lists stale, and MarkFresh has the next step look for new touches.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsMath.h"
#include "platform/physics/PhysicsWorldRecords.h"

namespace ma {

namespace {

constexpr float kMinimumMass = 1e-6f;

bool ValidLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

// The comparison is false for a NaN, which therefore also ends up as the minimum. With that floor
// the inverse mass is at most about 1e6.
float SanitizedMass(float mass) {
    return mass >= kMinimumMass ? mass : kMinimumMass;
}

// Wraps from the largest value to 1, so a generation of 0 is never handed out here.
std::uint32_t NextGeneration(std::uint32_t generation) {
    return generation == std::numeric_limits<std::uint32_t>::max() ? 1 : generation + 1;
}

}  // namespace

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : settings_(settings), grid_(settings.cellSize), awakePairs_(settings.movingCellSize) {}

// Defined here, where the record types are complete: the header only declares them, and destroying
// the vectors that hold them needs their full definitions.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGround(bool enabled, float height) {
    settings_.groundEnabled = enabled;
    settings_.groundHeight = height;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    const std::uint32_t bitA = 1u << layerA;
    const std::uint32_t bitB = 1u << layerB;
    // A call that changes nothing stops here, before every neighbour list is thrown away for it.
    if (ignore == GetIgnoreLayerCollision(layerA, layerB)) return;
    // Pairs that rest on both sides are only looked for again where something changed; the
    // neighbour lists leave out the pairs that are ignored.
    if (!ignore) MarkLayersFresh(bitA | bitB);
    ForgetNeighbours();
    if (ignore) {
        // The matrix is kept symmetric, one bit in each layer's row. Ignoring layers 3 and 5 sets
        // bit 5 (32) in row 3 and bit 3 (8) in row 5; for a layer against itself both writes set
        // the same bit.
        ignoredLayers_[layerA] |= bitB;
        ignoredLayers_[layerB] |= bitA;
    } else {
        ignoredLayers_[layerA] &= ~bitB;
        ignoredLayers_[layerB] &= ~bitA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    // One row is enough, since both are written together.
    return (ignoredLayers_[layerA] >> layerB) & 1u;
}

// ---- ids

PhysicsWorld::BodyRecord* PhysicsWorld::Find(BodyId id) {
    if (id.index >= bodies_.size()) return nullptr;
    BodyRecord& b = bodies_[id.index];
    // The generation tells the object the id was made for from a later one in the same slot.
    return b.alive && b.generation == id.generation ? &b : nullptr;
}

const PhysicsWorld::BodyRecord* PhysicsWorld::Find(BodyId id) const {
    return const_cast<PhysicsWorld*>(this)->Find(id);
}

PhysicsWorld::ColliderRecord* PhysicsWorld::Find(ColliderId id) {
    if (id.index >= colliders_.size()) return nullptr;
    ColliderRecord& c = colliders_[id.index];
    return c.alive && c.generation == id.generation ? &c : nullptr;
}

const PhysicsWorld::ColliderRecord* PhysicsWorld::Find(ColliderId id) const {
    return const_cast<PhysicsWorld*>(this)->Find(id);
}

// Unchecked: the slot must be within colliders_.
ColliderId PhysicsWorld::IdOf(std::uint32_t slot) const {
    return {slot, colliders_[slot].generation};
}

BodyId PhysicsWorld::IdOf(const BodyRecord& body) const {
    // The slot is found from the record's address, so `body` must be a reference into bodies_,
    // never a copy.
    return {static_cast<std::uint32_t>(&body - bodies_.data()), body.generation};
}

bool PhysicsWorld::IsValid(BodyId body) const {
    return Find(body) != nullptr;
}
bool PhysicsWorld::IsValid(ColliderId collider) const {
    return Find(collider) != nullptr;
}

// ---- bodies

BodyId PhysicsWorld::CreateBody(const BodySettings& s) {
    std::uint32_t slot;
    if (!freeBodies_.empty()) {
        slot = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(bodies_.size());
        bodies_.emplace_back();
    }
    // Taken only after the array may have grown, since growing moves the records.
    BodyRecord& b = bodies_[slot];
    // The record is reset as a whole, so that no force, pending move or flag of the slot's last
    // owner survives. Only the generation, which keeps old ids stale, and the collider list's
    // storage are carried over.
    const std::uint32_t generation = b.generation;
    std::vector<std::uint32_t> colliders = std::move(b.colliders);
    b = BodyRecord{};
    b.generation = generation;
    b.colliders = std::move(colliders);
    b.colliders.clear();
    b.alive = true;
    b.position = s.position;
    b.rotation = s.rotation.normalized();
    b.velocity = s.velocity;
    b.angularVelocity = s.angularVelocity;
    b.mass = SanitizedMass(s.mass);
    b.inverseMass = 1.0f / b.mass;
    // With 0 as the first argument, std::max also turns a NaN into 0. A drag of at least 0 keeps
    // the divisor 1 + drag × dt from falling below 1 for a positive step.
    b.drag = std::max(0.0f, s.drag);
    b.angularDrag = std::max(0.0f, s.angularDrag);
    b.kinematic = s.isKinematic;
    b.detectCollisions = s.detectCollisions;
    b.useGravity = s.useGravity;
    b.userData = s.userData;
    ++bodyCount_;
    // Asked last, because the answer depends on the kinematic flag and speeds set above. A
    // kinematic body created without speed starts outside the awake list.
    if (!AtRest(b)) Wake(slot);
    return {slot, generation};
}

void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRecord* b = Find(id);
    if (!b) return;
    // ReleaseCollider leaves the body's list alone, so walking it here is valid. The body still
    // has its awake or resting state at this point, so each collider is taken out from where that
    // state filed it.
    for (std::uint32_t slot : b->colliders) ReleaseCollider(slot);
    b->colliders.clear();
    // The collider list is already empty, so this takes the body off the awake list without filing
    // any collider in the grid.
    if (b->awake) Rest(id.index);
    b->alive = false;
    // From here on every id given out for this body fails in Find, even once the slot is reused.
    b->generation = NextGeneration(b->generation);
    freeBodies_.push_back(id.index);
    --bodyCount_;
}

Vector3 PhysicsWorld::GetPosition(BodyId id) const {
    const BodyRecord* b = Find(id);
    return b ? b->position : Vector3{};
}

Quaternion PhysicsWorld::GetRotation(BodyId id) const {
    const BodyRecord* b = Find(id);
    return b ? b->rotation : Quaternion{};
}

void PhysicsWorld::SetPosition(BodyId id, Vector3 position) {
    BodyRecord* b = Find(id);
    if (!b) return;
    // Cancelled before the comparison, so that writing the position the body already has still
    // drops a pending MovePosition. A pending rotation target stays.
    b->hasMoveTarget = false;
    if (physics_math::Identical(b->position, position)) return;
    Teleport(id.index, position, b->rotation, false);
}

void PhysicsWorld::SetRotation(BodyId id, Quaternion rotation) {
    BodyRecord* b = Find(id);
    if (!b) return;
    b->hasRotationTarget = false;
    // Stored rotations are normalized, so the comparison has to be made with the normalized one:
    // the identity scaled by 2 counts as no change.
    const Quaternion normalized = rotation.normalized();
    if (physics_math::Identical(b->rotation, normalized)) return;
    Teleport(id.index, b->position, normalized, true);
}

void PhysicsWorld::SetPose(BodyId id, Vector3 position, Quaternion rotation) {
    BodyRecord* b = Find(id);
    if (!b) return;
    b->hasMoveTarget = false;
    b->hasRotationTarget = false;
    const Quaternion normalized = rotation.normalized();
    const bool turned = !physics_math::Identical(b->rotation, normalized);
    if (!turned && physics_math::Identical(b->position, position)) return;
    Teleport(id.index, position, normalized, turned);
}

void PhysicsWorld::Teleport(std::uint32_t bodySlot, Vector3 position, Quaternion rotation,
                            bool turned) {
    // Woken first: its colliders leave the grid from where they were.
    Wake(bodySlot);
    BodyRecord& b = bodies_[bodySlot];
    // Keeps a kinematic body without speed from coming to rest at the end of the very next step.
    b.placedSinceStep = true;
    b.position = position;
    b.rotation = rotation;
    PlaceBodyColliders(bodySlot, turned);
}

void PhysicsWorld::MovePosition(BodyId id, Vector3 position) {
    if (BodyRecord* b = Find(id)) {
        // Only recorded here: GetPosition goes on returning the old position until the step. A
        // second call before then replaces the first target.
        b->moveTarget = position;
        b->hasMoveTarget = true;
        if (!b->awake) Wake(id.index);
    }
}

void PhysicsWorld::MoveRotation(BodyId id, Quaternion rotation) {
    if (BodyRecord* b = Find(id)) {
        b->rotationTarget = rotation.normalized();
        b->hasRotationTarget = true;
        if (!b->awake) Wake(id.index);
    }
}

Vector3 PhysicsWorld::GetVelocity(BodyId id) const {
    const BodyRecord* b = Find(id);
    return b ? b->velocity : Vector3{};
}

void PhysicsWorld::SetVelocity(BodyId id, Vector3 velocity) {
    BodyRecord* b = Find(id);
    if (!b) return;
    b->velocity = velocity;
    // Writing zero to a resting body leaves it resting. Writing zero to an awake one does not put
    // it to rest here; that is left to the end of a step.
    if (!b->awake && !AtRest(*b)) Wake(id.index);
}

Vector3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
    const BodyRecord* b = Find(id);
    return b ? b->angularVelocity : Vector3{};
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vector3 radiansPerSecond) {
    BodyRecord* b = Find(id);
    if (!b) return;
    b->angularVelocity = radiansPerSecond;
    if (!b->awake && !AtRest(*b)) Wake(id.index);
}

float PhysicsWorld::GetMass(BodyId id) const {
    const BodyRecord* b = Find(id);
    return b ? b->mass : 0.0f;
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    if (BodyRecord* b = Find(id)) {
        b->mass = SanitizedMass(mass);
        // The two are always written together, since impulses use only the inverse.
        b->inverseMass = 1.0f / b->mass;
    }
}

float PhysicsWorld::GetDrag(BodyId id) const {
    const BodyRecord* b = Find(id);
    return b ? b->drag : 0.0f;
}

void PhysicsWorld::SetDrag(BodyId id, float drag) {
    if (BodyRecord* b = Find(id)) b->drag = std::max(0.0f, drag);
}

float PhysicsWorld::GetAngularDrag(BodyId id) const {
    const BodyRecord* b = Find(id);
    return b ? b->angularDrag : 0.0f;
}

void PhysicsWorld::SetAngularDrag(BodyId id, float drag) {
    if (BodyRecord* b = Find(id)) b->angularDrag = std::max(0.0f, drag);
}

bool PhysicsWorld::IsKinematic(BodyId id) const {
    const BodyRecord* b = Find(id);
    return b && b->kinematic;
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    BodyRecord* b = Find(id);
    if (!b || b->kinematic == kinematic) return;
    b->kinematic = kinematic;
    // Its colliders pair otherwise with what is near them.
    for (std::uint32_t slot : b->colliders) {
        // 0 marks the neighbour list as out of date, as for a new collider, so that it is gathered
        // again under the new pairing rules.
        colliders_[slot].neighbourRevision = 0;
        Refresh(slot);
    }
    if (kinematic) {
        b->velocity = {};
        b->angularVelocity = {};
        // Force gathered while the body was dynamic is dropped too, so that it cannot act should
        // the body become dynamic again.
        b->force = {};
    } else {
        // Dynamic bodies never rest, so a sleeping body has to join the awake ones. Wake may also
        // be called on a body that is already awake.
        Wake(id.index);
    }
}

bool PhysicsWorld::GetDetectCollisions(BodyId id) const {
    const BodyRecord* b = Find(id);
    return b && b->detectCollisions;
}

void PhysicsWorld::SetDetectCollisions(BodyId id, bool detect) {
    BodyRecord* b = Find(id);
    if (!b || b->detectCollisions == detect) return;
    b->detectCollisions = detect;
    // The tracked touches are dropped rather than ended, which is why no exit is reported.
    if (!detect) ForgetBodyContacts(*b);
    for (std::uint32_t slot : b->colliders) Refresh(slot);
    if (!b->awake) {
        // The grid keeps whether they detect; the lists around it keep only those that do.
        for (std::uint32_t slot : b->colliders) {
            const ColliderRecord& c = colliders_[slot];
            // A disabled collider of a resting body is not in the grid and has no entry to update.
            // The bounds have not changed, so the entry is updated in place.
            if (c.inGrid) {
                grid_.Update(slot, c.bounds, GridShapeOf(slot));
                GridChanged(c.bounds);
            }
            // Only switching detection on can begin touches, so only then does the next step need
            // to look.
            if (detect) MarkFresh(slot);
        }
    }
}

bool PhysicsWorld::GetUseGravity(BodyId id) const {
    const BodyRecord* b = Find(id);
    return b && b->useGravity;
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    if (BodyRecord* b = Find(id)) b->useGravity = useGravity;
}

void PhysicsWorld::AddForce(BodyId id, Vector3 force) {
    BodyRecord* b = Find(id);
    // No wake is needed: a kinematic body is refused, and a dynamic one is always awake.
    if (b && !b->kinematic) b->force += force;
}

void PhysicsWorld::AddImpulse(BodyId id, Vector3 impulse) {
    BodyRecord* b = Find(id);
    if (b && !b->kinematic) b->velocity += impulse * b->inverseMass;
}

void PhysicsWorld::AddExplosionForce(BodyId id, float force, Vector3 center, float radius,
                                     float upwardsModifier) {
    BodyRecord* b = Find(id);
    if (!b || b->kinematic) return;
    // The falloff is measured from the real centre; the lowered one below serves only for the
    // direction. With force 10, radius 4, distance 1 and mass 2, the falloff is 1 - 1/4 = 0.75 and
    // the speed gained 10 × 0.75 × 0.5 = 3.75.
    const float distance = Vector3::Distance(b->position, center);
    float falloff = 1.0f;
    // A negative radius is treated like 0: full force at any distance.
    if (radius > 0.0f) {
        if (distance > radius) return;
        falloff = 1.0f - distance / radius;
    }
    // A body level with the centre and 1 away from it, with a modifier of 1, is thrown along (1,
    // 1), 45 degrees upwards.
    Vector3 direction = (b->position - (center - Vector3::up() * upwardsModifier)).normalized();
    // A body exactly on the lowered centre has no direction of its own, so a zero vector is
    // replaced by straight up.
    if (direction.sqrMagnitude() == 0.0f) direction = Vector3::up();
    b->velocity += direction * (force * falloff * b->inverseMass);
}

bool PhysicsWorld::IsAwake(BodyId id) const {
    const BodyRecord* b = Find(id);
    return b && b->awake;
}

std::uint64_t PhysicsWorld::GetUserData(BodyId id) const {
    const BodyRecord* b = Find(id);
    return b ? b->userData : 0;
}

void PhysicsWorld::SetUserData(BodyId id, std::uint64_t userData) {
    if (BodyRecord* b = Find(id)) b->userData = userData;
}

void PhysicsWorld::ForgetBodyContacts(const BodyRecord& body) {
    for (std::uint32_t slot : body.colliders) tracker_.Forget(slot);
}

// ---- colliders

ColliderId PhysicsWorld::CreateCollider(BodyId bodyId, const ColliderSettings& settings) {
    const BodyRecord* b = Find(bodyId);
    if (!b) return {};
    // The empty parent pose is never used for a collider with a body: PlaceCollider takes the
    // body's pose instead.
    return AddCollider(settings, bodyId.index, {}, {});
}

ColliderId PhysicsWorld::CreateStaticCollider(const ColliderSettings& settings, Vector3 position,
                                              Quaternion rotation) {
    return AddCollider(settings, kNoBody, position, rotation);
}

ColliderId PhysicsWorld::AddCollider(const ColliderSettings& s, std::uint32_t body,
                                     Vector3 parentPosition, Quaternion parentRotation) {
    std::uint32_t slot;
    if (!freeColliders_.empty()) {
        slot = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(colliders_.size());
        colliders_.emplace_back();
        // These two arrays are indexed by collider slot and must grow together with colliders_.
        colliderUserData_.push_back(0);
        stamps_.push_back(0);
    }
    ColliderRecord& c = colliders_[slot];
    c.alive = true;
    c.trigger = s.isTrigger;
    c.enabled = s.enabled;
    c.inGrid = false;
    // An invalid layer becomes 0 here, whereas SetLayer leaves the collider as it is.
    c.layer = static_cast<std::uint8_t>(ValidLayer(s.layer) ? s.layer : 0);
    c.body = body;
    colliderUserData_[slot] = s.userData;
    c.shape = s.shape;
    c.center = s.center;
    c.rotation = s.rotation.normalized();
    c.staticPosition = parentPosition;
    c.staticRotation = parentRotation.normalized();
    c.neighbourBounds.clear();
    c.nearby.clear();
    c.neighbourRevision = 0;
    c.fresh = false;
    // Must be set before PlaceCollider, which would otherwise write the bounds into an awake box
    // belonging to another collider.
    c.awakeIndex = kNotListed;
    ++colliderCount_;
    // Placing comes first because filing uses the bounds it computes.
    PlaceCollider(slot);
    if (body != kNoBody) bodies_[body].colliders.push_back(slot);
    File(slot);
    MarkFresh(slot);
    return {slot, c.generation};
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    ColliderRecord* c = Find(id);
    if (!c) return;
    // ReleaseCollider does not do this, and a slot left in the list would later be taken for this
    // body's collider after its reuse by another.
    if (c->body != kNoBody) std::erase(bodies_[c->body].colliders, id.index);
    ReleaseCollider(id.index);
}

// Frees the slot; the caller has already detached it from its body's list.
void PhysicsWorld::ReleaseCollider(std::uint32_t slot) {
    ColliderRecord& c = colliders_[slot];
    // Forgotten before the slot is freed, so that its next owner does not inherit touches.
    tracker_.Forget(slot);
    // Needs the record's bounds and flags as they were filed, so it runs before the record is
    // cleared.
    Unfile(slot);
    c.alive = false;
    c.fresh = false;
    c.neighbourBounds = {};
    c.nearby = {};
    c.generation = NextGeneration(c.generation);
    freeColliders_.push_back(slot);
    --colliderCount_;
}

// Recomputes the world shape and bounds but does not touch the grid. If the collider is filed
// there, the caller must remove it first or keep the old bounds for the removal.
void PhysicsWorld::PlaceCollider(std::uint32_t slot) {
    ColliderRecord& c = colliders_[slot];
    Vector3 parentPosition = c.staticPosition;
    Quaternion parentRotation = c.staticRotation;
    if (c.body != kNoBody) {
        parentPosition = bodies_[c.body].position;
        parentRotation = bodies_[c.body].rotation;
    }
    // The centre turns with the parent. For a body at (5, 0, 0) turned 180 degrees about y, a
    // centre of (1, 0, 0) gives an offset of (-1, 0, 0) and a shape at (4, 0, 0).
    c.worldOffset = parentRotation * c.center;
    c.world =
        WorldShape::Make(c.shape, parentPosition + c.worldOffset, parentRotation * c.rotation);
    c.bounds = c.world.Bounds();
    // The awake box holds its own copy of the bounds; left behind, it would have pairs searched
    // for where the collider used to be.
    if (c.awakeIndex != kNotListed) awakeBoxes_[c.awakeIndex].bounds = c.world.Bounds();
}

void PhysicsWorld::StaticChanged(std::uint32_t slot, const Aabb& oldBounds) {
    const ColliderRecord& c = colliders_[slot];
    // The record already holds the new bounds, so the entry has to be found by the old ones. Both
    // areas are then reported: lists around the old place must lose the collider, lists around the
    // new one gain it.
    grid_.Remove(slot, oldBounds);
    GridChanged(oldBounds);
    grid_.Insert(GridEntryOf(slot), GridShapeOf(slot));
    GridChanged(c.bounds);
    MarkFresh(slot);
}

BodyId PhysicsWorld::GetBody(ColliderId id) const {
    const ColliderRecord* c = Find(id);
    if (!c || c->body == kNoBody) return {};
    return IdOf(bodies_[c->body]);
}

bool PhysicsWorld::IsEnabled(ColliderId id) const {
    const ColliderRecord* c = Find(id);
    return c && c->enabled;
}

void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    ColliderRecord* c = Find(id);
    if (!c || c->enabled == enabled) return;
    // A static collider stays in the grid while disabled; one of a body leaves it.
    if (c->body != kNoBody) Unfile(id.index);
    c->enabled = enabled;
    // After the Unfile above this holds only for static colliders, whose entry stays and just
    // takes on the new flag.
    if (c->inGrid) {
        grid_.Update(id.index, c->bounds, GridShapeOf(id.index));
        GridChanged(c->bounds);
    }
    if (!enabled) {
        tracker_.Forget(id.index);
        return;
    }
    if (c->body != kNoBody) {
        // Placed from the body's present pose before filing, so that it is not filed under bounds
        // from before it was disabled.
        PlaceCollider(id.index);
        File(id.index);
    }
    MarkFresh(id.index);
}

bool PhysicsWorld::IsTrigger(ColliderId id) const {
    const ColliderRecord* c = Find(id);
    return c && c->trigger;
}

void PhysicsWorld::SetTrigger(ColliderId id, bool trigger) {
    ColliderRecord* c = Find(id);
    if (!c || c->trigger == trigger) return;
    // The grid's counts follow the flag.
    const bool inGrid = c->inGrid;
    // Removed under the old flag and added under the new one; flipping the flag in between keeps
    // the trigger count from being lowered for a collider it never counted.
    if (inGrid) UnfileFromGrid(id.index);
    c->trigger = trigger;
    c->neighbourRevision = 0;
    Refresh(id.index);
    if (inGrid) FileInGrid(id.index);
    MarkFresh(id.index);
}

int PhysicsWorld::GetLayer(ColliderId id) const {
    const ColliderRecord* c = Find(id);
    return c ? c->layer : 0;
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    ColliderRecord* c = Find(id);
    if (!c || !ValidLayer(layer) || c->layer == layer) return;
    const bool awake = c->awakeIndex != kNotListed;
    // The two counts must bracket the write: one comes off the old layer, one goes onto the new.
    // Otherwise a query by layer could pass over awake colliders.
    if (awake) CountAwake(c->layer, -1);
    c->layer = static_cast<std::uint8_t>(layer);
    c->neighbourRevision = 0;
    if (awake) CountAwake(c->layer, 1);
    if (c->inGrid) {
        grid_.Update(id.index, c->bounds, GridShapeOf(id.index));
        GridChanged(c->bounds);
    }
    MarkFresh(id.index);
}

std::uint64_t PhysicsWorld::GetUserData(ColliderId id) const {
    const ColliderRecord* c = Find(id);
    return c ? colliderUserData_[id.index] : 0;
}

void PhysicsWorld::SetUserData(ColliderId id, std::uint64_t userData) {
    ColliderRecord* c = Find(id);
    if (!c) return;
    colliderUserData_[id.index] = userData;
    // The collider keeps its place in the grid, but the neighbour lists covering it are made
    // stale, as after any other change to its entry.
    if (c->inGrid) GridChanged(c->bounds);
}

ColliderShape PhysicsWorld::GetShape(ColliderId id) const {
    const ColliderRecord* c = Find(id);
    return c ? c->shape : ColliderShape{};
}

void PhysicsWorld::SetShape(ColliderId id, const ColliderShape& shape) {
    ColliderRecord* c = Find(id);
    if (!c) return;
    // The change is handed over as a function because Reshape has to save the old bounds or unfile
    // the collider before it is made.
    Reshape(id.index, [&] { c->shape = shape; });
}

void PhysicsWorld::SetLocalPose(ColliderId id, Vector3 center, Quaternion rotation) {
    ColliderRecord* c = Find(id);
    if (!c) return;
    Reshape(id.index, [&] {
        c->center = center;
        c->rotation = rotation.normalized();
    });
}

void PhysicsWorld::SetStaticPose(ColliderId id, Vector3 position, Quaternion rotation) {
    ColliderRecord* c = Find(id);
    // A collider on a body has no pose of its own to set; it follows the body.
    if (!c || c->body != kNoBody) return;
    Reshape(id.index, [&] {
        c->staticPosition = position;
        c->staticRotation = rotation.normalized();
    });
}

// Three cases: a static collider is moved within the grid by StaticChanged, one of a resting body
// is unfiled and filed again around the change, and an awake or disabled one is only placed anew,
// which also brings an awake box up to date.
template <class Change>
void PhysicsWorld::Reshape(std::uint32_t slot, Change&& change) {
    ColliderRecord& c = colliders_[slot];
    if (c.body == kNoBody) {
        // A copy, since PlaceCollider overwrites the record's bounds.
        const Aabb old = c.bounds;
        change();
        PlaceCollider(slot);
        StaticChanged(slot, old);
        return;
    }
    // A collider of a resting body leaves the grid from where it was filed.
    const bool inGrid = c.inGrid;
    if (inGrid) UnfileFromGrid(slot);
    change();
    PlaceCollider(slot);
    if (inGrid) {
        FileInGrid(slot);
        MarkFresh(slot);
    }
}

Aabb PhysicsWorld::GetBounds(ColliderId id) const {
    const ColliderRecord* c = Find(id);
    // These are the bounds of the last placement; a pending MovePosition does not show in them.
    return c ? c->bounds : Aabb{};
}

}  // namespace ma
