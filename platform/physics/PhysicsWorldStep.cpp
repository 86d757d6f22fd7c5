#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldRecords.h"
#include "platform/physics/ShapeCollision.h"

namespace ma {

namespace {

constexpr float kRadiansToDegrees = 57.29577951308232f;
// Up to this many awake colliders are paired by a sweep along x, more through cells: a sweep
// costs with how many share each stretch of x, the cells with how many colliders there are, so
// the sweep is the cheaper until hundreds crowd a map.
constexpr std::size_t kSweptAwakeColliders = 384;
// How far a neighbour area leans ahead of a moving collider, as a share of the margin: short of
// all of it, so that the collider stays inside whatever the rounding.
constexpr float kNeighbourLean = 0.9f;

Quaternion Integrated(Quaternion rotation, Vector3 angularVelocity, float dt) {
    const float speed = angularVelocity.magnitude();
    if (speed < 1e-9f) return rotation;
    return (Quaternion::AngleAxis(speed * dt * kRadiansToDegrees, angularVelocity / speed) *
            rotation)
        .normalized();
}

// Removes the speed along `normal` that presses into the contact and lets friction take off
// up to `friction` × that speed from the sliding part.
Vector3 ProjectedVelocity(Vector3 velocity, Vector3 normal, float friction) {
    const float into = Vector3::Dot(velocity, normal);
    if (into >= 0.0f) return velocity;
    Vector3 v = velocity - normal * into;
    const float slide = v.magnitude();
    if (slide > 0.0f) v -= v * (std::min(slide, friction * -into) / slide);
    return v;
}

}  // namespace

void PhysicsWorld::Step(float dt) {
    events_.clear();
    moved_.clear();
    gridChanges_ = 0;
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    // Only dynamic bodies are pushed apart.
    if (Integrate(dt)) Separate();
    FindContacts();
    Settle();
}

bool PhysicsWorld::Integrate(float dt) {
    const float inverseDt = 1.0f / dt;
    BodyRecord* const bodies = bodies_.data();
    bool anyDynamic = false;
    comingToRest_.clear();
    for (std::uint32_t slot : SortedAwakeBodies()) {
        BodyRecord& b = bodies[slot];
        bool moved = b.hasMoveTarget;
        bool turned = false;
        if (b.kinematic) {
            if (b.hasMoveTarget) {
                b.stepVelocity = (b.moveTarget - b.position) * inverseDt;
                b.position = b.moveTarget;
            } else {
                b.stepVelocity = b.velocity;
                if (b.velocity.sqrMagnitude() > 0.0f) {
                    b.position += b.velocity * dt;
                    moved = true;
                }
            }
        } else {
            if (b.hasMoveTarget) b.position = b.moveTarget;
            Vector3 acceleration = b.force * b.inverseMass;
            if (b.useGravity) acceleration += settings_.gravity;
            b.velocity = (b.velocity + acceleration * dt) / (1.0f + b.drag * dt);
            b.angularVelocity /= 1.0f + b.angularDrag * dt;
            b.position += b.velocity * dt;
            b.stepVelocity = b.velocity;
            // Forces act over one step; a kinematic body never gathers any.
            b.force = {};
            moved = true;
            anyDynamic = anyDynamic || b.detectCollisions;
        }
        b.hasMoveTarget = false;
        const bool placed = b.placedSinceStep;
        b.placedSinceStep = false;
        if (b.hasRotationTarget) {
            b.rotation = b.rotationTarget;
            b.hasRotationTarget = false;
            turned = true;
        } else if (b.angularVelocity.sqrMagnitude() > 0.0f) {
            b.rotation = Integrated(b.rotation, b.angularVelocity, dt);
            turned = true;
        }
        // A dynamic body counts as moved: separation may push it even when it stands.
        if (moved || turned || !b.kinematic) {
            PlaceBodyColliders(slot, turned);
            moved_.push_back({slot, b.generation});
        } else if (!placed && AtRest(b)) {
            comingToRest_.push_back(slot);
        }
    }
    return anyDynamic;
}

// ---- separation of dynamic bodies

void PhysicsWorld::Separate() {
    const std::vector<std::uint32_t>& awake = SortedAwakeBodies();
    FindSeparationPartners();
    for (int iteration = 0; iteration < std::max(1, settings_.solverIterations); ++iteration) {
        bool pushed = false;
        for (std::uint32_t slot : awake) {
            const BodyRecord& b = bodies_[slot];
            if (b.kinematic || !b.detectCollisions) continue;
            for (std::size_t i = 0; i < b.colliders.size(); ++i) {
                const ColliderRecord& c = colliders_[b.colliders[i]];
                if (c.enabled && !c.trigger)
                    pushed = SeparateCollider(slot, b.colliders[i]) || pushed;
            }
        }
        if (!pushed) break;
    }
}

void PhysicsWorld::FindSeparationPartners() {
    // Only solid colliders push or are pushed: they are paired among themselves, apart from the
    // awake triggers, which are often most of the awake colliders.
    PairAwakeColliders([](const AwakeBox& box) { return box.solid; },
                       awakeSolid_ == awakeBoxes_.size(), partnerPairs_);
    // Oriented from the collider that is pushed to its partner: a dynamic body is pushed out of
    // a kinematic one, and a pair of dynamic bodies is pushed apart on the turn of the lower
    // body slot. Then ordered by owner and partner's slot.
    std::size_t kept = 0;
    for (const AwakePairs::Pair& p : partnerPairs_) {
        const AwakeBox& a = awakeBoxes_[p.first];
        const AwakeBox& b = awakeBoxes_[p.second];
        const ColliderRecord& ca = colliders_[a.slot];
        const ColliderRecord& cb = colliders_[b.slot];
        if (ca.trigger || cb.trigger || ((ignoredLayers_[ca.layer] >> cb.layer) & 1u)) continue;
        const BodyRecord& ba = bodies_[a.body];
        const BodyRecord& bb = bodies_[b.body];
        if (!ba.detectCollisions || !bb.detectCollisions) continue;
        if (!ba.kinematic && (bb.kinematic || a.body < b.body)) {
            partnerPairs_[kept++] = p;
        } else if (!bb.kinematic && (ba.kinematic || b.body < a.body)) {
            partnerPairs_[kept++] = {p.second, p.first};
        }
    }
    partnerPairs_.resize(kept);
    const AwakeBox* boxes = awakeBoxes_.data();
    std::sort(partnerPairs_.begin(), partnerPairs_.end(),
              [boxes](const AwakePairs::Pair& l, const AwakePairs::Pair& r) {
                  if (l.first != r.first) return l.first < r.first;
                  return boxes[l.second].slot < boxes[r.second].slot;
              });
    partnerStart_.assign(awakeBoxes_.size() + 1, 0);
    partners_.resize(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        ++partnerStart_[partnerPairs_[i].first + 1];
        partners_[i] = partnerPairs_[i].second;
    }
    for (std::size_t i = 0; i + 1 < partnerStart_.size(); ++i) {
        partnerStart_[i + 1] += partnerStart_[i];
    }
}

bool PhysicsWorld::SeparateCollider(std::uint32_t bodySlot, std::uint32_t slot) {
    bool pushed = false;
    ContactManifold m;
    if (settings_.groundEnabled) {
        const float depth = settings_.groundHeight - colliders_[slot].world.LowestY();
        if (depth > 0.0f) {
            PushOut(bodySlot, Vector3::up(), depth);
            pushed = true;
        }
    }
    GatherNeighbours(slot);
    const ColliderRecord& c = colliders_[slot];
    // In the grid: static colliders and resting (so kinematic) bodies, in slot order, each
    // looked at with the bounds the pushes before it left.
    for (std::size_t q = 0; q < c.neighbourBounds.size(); ++q) {
        AabbQuadProbe probe(c.bounds);
        unsigned todo = 0xFu;
        for (;;) {
            const unsigned bits = probe.Overlapping(c.neighbourBounds[q]) & todo;
            if (bits == 0) break;
            const auto bit = static_cast<unsigned>(std::countr_zero(bits));
            todo &= ~((2u << bit) - 1u);
            const Neighbour& s = c.nearby[q * 4 + bit];
            if (s.kind != PairKind::Collision ||
                !Collide(c.world, s.shape.WorldWithoutExtent(), &m))
                continue;
            PushOut(bodySlot, m.normal, m.depth);
            probe = AabbQuadProbe(c.bounds);
            pushed = true;
        }
    }
    const std::uint32_t index = c.awakeIndex;
    for (std::uint32_t k = partnerStart_[index]; k < partnerStart_[index + 1]; ++k) {
        const AwakeBox& box = awakeBoxes_[partners_[k]];
        if (!box.bounds.Overlaps(c.bounds)) continue;
        const ColliderRecord& o = colliders_[box.slot];
        if (!Collide(c.world, o.world, &m)) continue;
        if (bodies_[o.body].kinematic) {
            PushOut(bodySlot, m.normal, m.depth);
        } else {
            PushApart(bodySlot, o.body, m.normal, m.depth);
        }
        pushed = true;
    }
    return pushed;
}

void PhysicsWorld::PushOut(std::uint32_t bodySlot, Vector3 normal, float depth) {
    BodyRecord& b = bodies_[bodySlot];
    const float correction = depth - settings_.contactSlop;
    if (correction > 0.0f) {
        b.position += normal * correction;
        PlaceBodyColliders(bodySlot, false);
    }
    b.velocity = ProjectedVelocity(b.velocity, normal, settings_.friction);
}

void PhysicsWorld::PushApart(std::uint32_t slotA, std::uint32_t slotB, Vector3 normal,
                             float depth) {
    BodyRecord& a = bodies_[slotA];
    BodyRecord& b = bodies_[slotB];
    const float total = a.inverseMass + b.inverseMass;
    const float correction = depth - settings_.contactSlop;
    if (correction > 0.0f) {
        a.position += normal * (correction * a.inverseMass / total);
        b.position -= normal * (correction * b.inverseMass / total);
        PlaceBodyColliders(slotA, false);
        PlaceBodyColliders(slotB, false);
    }
    // Work in b's frame: the relative velocity is projected like a single body's, and the
    // change is shared by inverse mass.
    const Vector3 relative = a.velocity - b.velocity;
    const Vector3 change = ProjectedVelocity(relative, normal, settings_.friction) - relative;
    a.velocity += change * (a.inverseMass / total);
    b.velocity -= change * (b.inverseMass / total);
}

// ---- contacts

inline bool PhysicsWorld::NeighboursFit(const ColliderRecord& c) const {
    return c.neighbourRevision == gridRevision_ && c.neighbourArea.Contains(c.bounds);
}

void PhysicsWorld::GatherNeighbours(std::uint32_t slot) {
    ColliderRecord& c = colliders_[slot];
    if (NeighboursFit(c)) return;
    const float margin = std::max(0.0f, settings_.neighbourMargin);
    Aabb area = c.bounds.Expanded(margin);
    // The area leans ahead along the body's course and reaches as far again beyond that, so
    // that a collider that keeps it travels nearly three times the margin before it leaves the
    // area, and gathers about a third as often as one whose area stands around it.
    const Vector3 velocity = bodies_[c.body].stepVelocity;
    const float speed = velocity.magnitude();
    if (speed > 0.0f && std::isfinite(speed)) {
        const Vector3 lean = velocity * (kNeighbourLean * margin / speed);
        area.min += lean;
        area.max += lean;
        (lean.x > 0.0f ? area.max.x : area.min.x) += lean.x;
        (lean.y > 0.0f ? area.max.y : area.min.y) += lean.y;
        (lean.z > 0.0f ? area.max.z : area.min.z) += lean.z;
    }
    c.neighbourArea = area;
    c.neighbourRevision = gridRevision_;
    // An awake collider never shares a body with one in the grid, whose body (if any) rests,
    // so is kinematic: the grid's own flags tell how the two pair.
    auto kindOf = [&](const GridShape& s) {
        if (!s.enabled || !s.detects) return PairKind::None;
        return Classify(c.body, c.layer, c.trigger, kNoBody, s.layer, s.trigger);
    };
    std::vector<AabbQuad>& quads = c.neighbourBounds;
    std::vector<Neighbour>& nearby = c.nearby;
    quads.clear();
    nearby.clear();
    auto keep = [&](const GridEntry& e, const GridShape& s, PairKind kind) {
        const std::size_t i = nearby.size();
        if (i % 4 == 0) quads.push_back(AabbQuad::Vacant());
        quads.back().Set(static_cast<int>(i % 4), e.bounds);
        nearby.push_back({s, e.collider, e.generation, kind});
    };
    if (bodies_[c.body].kinematic) {
        // Nothing done with them hangs on their order: they go straight into the lists.
        grid_.Query(area, [&](const StaticGrid::Entry& e, const GridShape& s) {
            const PairKind kind = kindOf(s);
            if (kind != PairKind::None) keep(e, s, kind);
        });
        return;
    }
    // A dynamic body is pushed out of them in slot order, so that what a step does with them
    // never hangs on how the grid lays out.
    gathered_.clear();
    grid_.Query(area, [&](const StaticGrid::Entry& e, const GridShape& s) {
        const PairKind kind = kindOf(s);
        if (kind != PairKind::None) gathered_.push_back({e, &s, kind});
    });
    std::sort(gathered_.begin(), gathered_.end(), [](const Gathered& l, const Gathered& r) {
        return l.entry.collider < r.entry.collider;
    });
    for (const Gathered& g : gathered_) keep(g.entry, *g.shape, g.kind);
}

inline bool PhysicsWorld::TriggerTouches(const WorldShape& a, const WorldShape& b) {
    // Only the answer is wanted: a sphere on either side is tested straight away.
    if (a.type == ShapeType::Sphere) return SphereOverlaps(a.center, a.radius, b);
    if (b.type == ShapeType::Sphere) return SphereOverlaps(b.center, b.radius, a);
    return Collide(a, b, nullptr);
}

// The same answer for `b` as kept by the grid.
inline bool PhysicsWorld::TriggerTouches(const WorldShape& a, const GridShape& b) {
    if (a.type == ShapeType::Sphere) return SphereOverlaps(a.center, a.radius, b);
    if (b.type == ShapeType::Sphere) return SphereOverlaps(b.center, b.halfExtents.x, a);
    return Collide(a, b.WorldWithoutExtent(), nullptr);
}

[[gnu::always_inline]] inline ContactTracker::Touch& PhysicsWorld::AddTouchRecord(
    std::uint32_t slot, std::uint32_t other, std::uint32_t otherGeneration, bool trigger) {
    ContactTracker::Touch& touch = tracker_.Add();
    const ColliderId self{slot, colliders_[slot].generation};
    const ColliderId them{other, otherGeneration};
    const std::uint64_t selfUserData = colliderUserData_[slot];
    const std::uint64_t otherUserData = colliderUserData_[other];
    // The lower slot goes first.
    if (other < slot) {
        touch.a = them;
        touch.b = self;
        touch.userDataA = otherUserData;
        touch.userDataB = selfUserData;
    } else {
        touch.a = self;
        touch.b = them;
        touch.userDataA = selfUserData;
        touch.userDataB = otherUserData;
    }
    touch.trigger = trigger;
    return touch;
}

[[gnu::always_inline]] inline void PhysicsWorld::AddTriggerTouch(std::uint32_t slot,
                                                                 std::uint32_t other,
                                                                 std::uint32_t otherGeneration) {
    AddTouchRecord(slot, other, otherGeneration, true);
}

[[gnu::always_inline]] inline void PhysicsWorld::TouchStatics(std::uint32_t slot) {
    const ColliderRecord* records = colliders_.data();
    if (!NeighboursFit(records[slot])) GatherNeighbours(slot);
    const ColliderRecord& c = records[slot];
    // The neighbours whose bounds overlap are picked out four at a time, without a branch per
    // neighbour (which would be hard to predict); only those are looked at closely.
    const AabbQuadProbe probe(c.bounds);
    const Neighbour* const nearby = c.nearby.data();
    const std::size_t quads = c.neighbourBounds.size();
    for (std::size_t q = 0; q < quads; ++q) {
        for (unsigned bits = probe.Overlapping(c.neighbourBounds[q]); bits != 0; bits &= bits - 1) {
            const Neighbour& s = nearby[q * 4 + static_cast<unsigned>(std::countr_zero(bits))];
            if (s.kind == PairKind::Trigger) {
                if (TriggerTouches(c.world, s.shape)) AddTriggerTouch(slot, s.slot, s.generation);
            } else {
                AddCollisionTouch(slot, s.slot, s.generation, s.shape.WorldWithoutExtent());
            }
        }
    }
}

// Two static colliders share the body "none", so they never pair either.
PhysicsWorld::PairKind PhysicsWorld::Classify(std::uint32_t bodyA, int layerA, bool triggerA,
                                              std::uint32_t bodyB, int layerB,
                                              bool triggerB) const {
    if (bodyA == bodyB) return PairKind::None;
    if ((ignoredLayers_[layerA] >> layerB) & 1u) return PairKind::None;
    if (triggerA || triggerB) return PairKind::Trigger;
    const bool dynamic = (bodyA != kNoBody && !bodies_[bodyA].kinematic) ||
                         (bodyB != kNoBody && !bodies_[bodyB].kinematic);
    return dynamic ? PairKind::Collision : PairKind::None;
}

PhysicsWorld::PairKind PhysicsWorld::Classify(const ColliderRecord& a,
                                              const ColliderRecord& b) const {
    return Classify(a.body, a.layer, a.trigger, b.body, b.layer, b.trigger);
}

bool PhysicsWorld::Detects(const ColliderRecord& c) const {
    return c.body == kNoBody || bodies_[c.body].detectCollisions;
}

void PhysicsWorld::AddTouch(std::uint32_t slot, std::uint32_t other, PairKind kind) {
    const ColliderRecord& c = colliders_[slot];
    const ColliderRecord& o = colliders_[other];
    if (kind == PairKind::Trigger) {
        if (TriggerTouches(c.world, o.world)) AddTriggerTouch(slot, other, o.generation);
        return;
    }
    AddCollisionTouch(slot, other, o.generation, o.world);
}

void PhysicsWorld::AddCollisionTouch(std::uint32_t slot, std::uint32_t other,
                                     std::uint32_t otherGeneration, const WorldShape& otherWorld) {
    const ColliderRecord& c = colliders_[slot];
    ContactManifold m;
    if (!Collide(c.world, otherWorld, &m)) return;
    const ColliderRecord& o = colliders_[other];
    ContactTracker::Touch& touch = AddTouchRecord(slot, other, otherGeneration, false);
    touch.point = m.point;
    touch.normal = m.normal;
    touch.relativeVelocity = {};
    if (c.body != kNoBody) touch.relativeVelocity += bodies_[c.body].stepVelocity;
    if (o.body != kNoBody) touch.relativeVelocity -= bodies_[o.body].stepVelocity;
    // Worked out for the collider in `slot`; the report is for the one that went first.
    if (other < slot) {
        touch.normal = -touch.normal;
        touch.relativeVelocity = -touch.relativeVelocity;
    }
}

void PhysicsWorld::FindContacts() {
    tracker_.BeginStep();
    CarryRestingTouches();
    TouchFresh();
    TouchAwakePairs();
    tracker_.EndStep(events_);
}

void PhysicsWorld::CarryRestingTouches() {
    // Two static colliders never pair: without resting colliders nothing is carried.
    if (restingColliders_ == 0) return;
    tracker_.ForEachPair([&](ColliderId a, ColliderId b) {
        const ColliderRecord& ca = colliders_[a.index];
        const ColliderRecord& cb = colliders_[b.index];
        // An awake side finds the pair itself, and so does a fresh one.
        if (ca.awakeIndex != kNotListed || cb.awakeIndex != kNotListed || ca.fresh || cb.fresh) {
            return;
        }
        if (!ca.enabled || !cb.enabled || !Detects(ca) || !Detects(cb)) return;
        // Without a dynamic body on either side only a trigger pair can touch.
        if (Classify(ca, cb) == PairKind::Trigger && TriggerTouches(ca.world, cb.world)) {
            AddTriggerTouch(a.index, b.index, cb.generation);
        }
    });
}

void PhysicsWorld::TouchFresh() {
    for (std::uint32_t slot : fresh_) {
        ColliderRecord& c = colliders_[slot];
        c.fresh = false;
        if (!c.alive || !c.inGrid || !c.enabled || !Detects(c)) continue;
        grid_.Query(c.bounds, [&](const StaticGrid::Entry& e, const GridShape&) {
            const std::uint32_t otherSlot = e.collider;
            const ColliderRecord& o = colliders_[otherSlot];
            if (otherSlot == slot || !o.enabled || !Detects(o)) return;
            if (Classify(c, o) == PairKind::Trigger && TriggerTouches(c.world, o.world)) {
                AddTriggerTouch(slot, otherSlot, o.generation);
            }
        });
    }
    fresh_.clear();
}

void PhysicsWorld::TouchAwakePairs() {
    ColliderRecord* const records = colliders_.data();
    const std::size_t count = awake_.size();
    AwakeBox* boxes = awakeBoxes_.data();
    const Meets least = gridTriggers_ > 0 ? Meets::Triggers : Meets::Everything;
    for (std::size_t i = 0; i < count; ++i) {
        if (boxes[i].meets >= least) TouchStatics(boxes[i].slot);
    }
    // Colliders of bodies that detect nothing meet nothing: they are left out of the search.
    PairAwakeColliders([](const AwakeBox& box) { return box.meets != Meets::Nothing; },
                       awakeMeetingNothing_ == 0, awakePairList_);
    for (const AwakePairs::Pair& p : awakePairList_) {
        const AwakeBox& a = boxes[p.first];
        const AwakeBox& o = boxes[p.second];
        const PairKind kind = Classify(records[a.slot], records[o.slot]);
        if (kind != PairKind::None) AddTouch(a.slot, o.slot, kind);
    }
}

void PhysicsWorld::SortAwakeAlongX() {
    ColliderRecord* const records = colliders_.data();
    const std::size_t count = awake_.size();
    AwakeBox* const boxes = awakeBoxes_.data();
    for (std::size_t i = 1; i < count; ++i) {
        if (!(boxes[i - 1].bounds.min.x > boxes[i].bounds.min.x)) continue;
        const AwakeBox box = boxes[i];
        std::size_t j = i;
        while (j > 0 && boxes[j - 1].bounds.min.x > box.bounds.min.x) {
            boxes[j] = boxes[j - 1];
            awake_[j] = boxes[j].slot;
            records[boxes[j].slot].awakeIndex = static_cast<std::uint32_t>(j);
            --j;
        }
        boxes[j] = box;
        awake_[j] = box.slot;
        records[box.slot].awakeIndex = static_cast<std::uint32_t>(j);
    }
}

template <class Keep>
void PhysicsWorld::PairAwakeColliders(Keep keep, bool all, std::vector<AwakePairs::Pair>& pairs) {
    const std::size_t count = awake_.size();
    const bool swept = count <= kSweptAwakeColliders;
    if (swept) SortAwakeAlongX();
    if (all) {
        PairAmong(
            count, [](std::size_t k) { return static_cast<std::uint32_t>(k); }, swept, pairs);
        return;
    }
    chosen_.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (keep(awakeBoxes_[i])) chosen_.push_back(i);
    }
    const std::uint32_t* const chosen = chosen_.data();
    PairAmong(
        chosen_.size(), [chosen](std::size_t k) { return chosen[k]; }, swept, pairs);
}

template <class Index>
void PhysicsWorld::PairAmong(std::size_t count, Index index, bool sorted,
                             std::vector<AwakePairs::Pair>& pairs) {
    const AwakeBox* const boxes = awakeBoxes_.data();
    if (count > kSweptAwakeColliders || !sorted) {
        awakeBounds_.resize(count);
        for (std::size_t k = 0; k < count; ++k) awakeBounds_[k] = boxes[index(k)].bounds;
        awakePairs_.Find(awakeBounds_, pairs);
        std::size_t kept = 0;
        for (const AwakePairs::Pair& p : pairs) {
            const std::uint32_t a = index(p.first);
            const std::uint32_t b = index(p.second);
            if (boxes[a].body == boxes[b].body) continue;
            // The one lower along x goes first, as in the sweep.
            pairs[kept++] = boxes[b].bounds.min.x < boxes[a].bounds.min.x ? AwakePairs::Pair{b, a}
                                                                          : AwakePairs::Pair{a, b};
        }
        pairs.resize(kept);
        return;
    }
    // A sweep along x.
    pairs.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const AwakeBox& c = boxes[index(i)];
        const float reach = c.bounds.max.x;
        for (std::size_t j = i + 1; j < count; ++j) {
            const AwakeBox& o = boxes[index(j)];
            if (!(o.bounds.min.x <= reach)) break;
            if (o.body != c.body && o.bounds.Overlaps(c.bounds))
                pairs.emplace_back(index(i), index(j));
        }
    }
}

}  // namespace ma
