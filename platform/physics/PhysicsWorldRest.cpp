#include <algorithm>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldRecords.h"

// Resting bodies and where colliders are filed: awake, in the grid, or nowhere.
namespace ma {

namespace {

// A change of the grid marks stale only the neighbour lists it touches, which costs a look at
// every awake collider; after this many changes since the last step, it marks all of them stale
// in one go instead, which costs a gathering for each awake collider once.
constexpr std::uint32_t kTargetedGridChanges = 128;

}  // namespace

void PhysicsWorld::Wake(std::uint32_t bodySlot) {
    BodyRecord& b = bodies_[bodySlot];
    if (b.awake) return;
    b.awake = true;
    if (!awakeBodies_.empty() && awakeBodies_.back() > bodySlot) awakeBodiesSorted_ = false;
    b.awakeIndex = static_cast<std::uint32_t>(awakeBodies_.size());
    awakeBodies_.push_back(bodySlot);
    for (std::uint32_t slot : b.colliders) {
        Unfile(slot);
        File(slot);
    }
}

void PhysicsWorld::Rest(std::uint32_t bodySlot) {
    BodyRecord& b = bodies_[bodySlot];
    if (!b.awake) return;
    b.awake = false;
    const std::uint32_t index = b.awakeIndex;
    const std::uint32_t last = awakeBodies_.back();
    awakeBodies_[index] = last;
    bodies_[last].awakeIndex = index;
    awakeBodies_.pop_back();
    if (index != awakeBodies_.size()) awakeBodiesSorted_ = false;
    b.awakeIndex = kNotListed;
    for (std::uint32_t slot : b.colliders) {
        Unfile(slot);
        File(slot);
    }
}

const std::vector<std::uint32_t>& PhysicsWorld::SortedAwakeBodies() {
    if (!awakeBodiesSorted_) {
        std::sort(awakeBodies_.begin(), awakeBodies_.end());
        for (std::uint32_t i = 0; i < awakeBodies_.size(); ++i) {
            bodies_[awakeBodies_[i]].awakeIndex = i;
        }
        awakeBodiesSorted_ = true;
    }
    return awakeBodies_;
}

void PhysicsWorld::File(std::uint32_t slot) {
    const ColliderRecord& c = colliders_[slot];
    if (c.body == kNoBody) {
        FileInGrid(slot);
    } else if (c.enabled) {
        if (bodies_[c.body].awake) {
            AddAwake(slot);
        } else {
            FileInGrid(slot);
        }
    }
}

void PhysicsWorld::Unfile(std::uint32_t slot) {
    const ColliderRecord& c = colliders_[slot];
    if (c.inGrid) UnfileFromGrid(slot);
    if (c.awakeIndex != kNotListed) RemoveAwake(slot);
}

void PhysicsWorld::FileInGrid(std::uint32_t slot) {
    ColliderRecord& c = colliders_[slot];
    grid_.Insert(GridEntryOf(slot), GridShapeOf(slot));
    c.inGrid = true;
    const std::size_t trigger = c.trigger ? 1 : 0;
    gridTriggers_ += trigger;
    if (c.body != kNoBody) {
        ++restingColliders_;
        restingTriggers_ += trigger;
    }
    GridChanged(c.bounds);
}

GridEntry PhysicsWorld::GridEntryOf(std::uint32_t slot) const {
    const ColliderRecord& c = colliders_[slot];
    return {c.bounds, slot, c.generation};
}

GridShape PhysicsWorld::GridShapeOf(std::uint32_t slot) const {
    const ColliderRecord& c = colliders_[slot];
    return GridShape::Of(c.world, c.layer, c.enabled, c.trigger, Detects(c));
}

void PhysicsWorld::UnfileFromGrid(std::uint32_t slot) {
    ColliderRecord& c = colliders_[slot];
    grid_.Remove(slot, c.bounds);
    c.inGrid = false;
    const std::size_t trigger = c.trigger ? 1 : 0;
    gridTriggers_ -= trigger;
    if (c.body != kNoBody) {
        --restingColliders_;
        restingTriggers_ -= trigger;
    }
    GridChanged(c.bounds);
}

void PhysicsWorld::AddAwake(std::uint32_t slot) {
    ColliderRecord& c = colliders_[slot];
    c.awakeIndex = static_cast<std::uint32_t>(awake_.size());
    // Whatever it gathered before it rested may be out of date.
    c.neighbourRevision = 0;
    awake_.push_back(slot);
    awakeBoxes_.push_back({c.bounds, slot, c.body, MeetsOf(c), SolidOf(c)});
    CountAwake(c.layer, 1);
    CountAwakeKind(awakeBoxes_.back(), 1);
}

PhysicsWorld::Meets PhysicsWorld::MeetsOf(const ColliderRecord& c) const {
    const BodyRecord& body = bodies_[c.body];
    if (!body.detectCollisions) return Meets::Nothing;
    return c.trigger || !body.kinematic ? Meets::Everything : Meets::Triggers;
}

bool PhysicsWorld::SolidOf(const ColliderRecord& c) const {
    return !c.trigger && bodies_[c.body].detectCollisions;
}

void PhysicsWorld::Refresh(std::uint32_t slot) {
    const ColliderRecord& c = colliders_[slot];
    if (c.awakeIndex == kNotListed) return;
    AwakeBox& box = awakeBoxes_[c.awakeIndex];
    CountAwakeKind(box, -1);
    box.meets = MeetsOf(c);
    box.solid = SolidOf(c);
    CountAwakeKind(box, 1);
}

void PhysicsWorld::CountAwakeKind(const AwakeBox& box, int change) {
    const auto by = static_cast<std::uint32_t>(change);
    if (box.meets == Meets::Nothing) awakeMeetingNothing_ += by;
    if (box.solid) awakeSolid_ += by;
}

void PhysicsWorld::RemoveAwake(std::uint32_t slot) {
    ColliderRecord& c = colliders_[slot];
    const std::uint32_t index = c.awakeIndex;
    const std::uint32_t last = awake_.back();
    CountAwakeKind(awakeBoxes_[index], -1);
    awake_[index] = last;
    awakeBoxes_[index] = awakeBoxes_.back();
    colliders_[last].awakeIndex = index;
    awake_.pop_back();
    awakeBoxes_.pop_back();
    c.awakeIndex = kNotListed;
    CountAwake(c.layer, -1);
}

void PhysicsWorld::CountAwake(int layer, int change) {
    awakeOnLayer_[layer] += static_cast<std::uint32_t>(change);
    if (awakeOnLayer_[layer] != 0) {
        awakeLayers_ |= 1u << layer;
    } else {
        awakeLayers_ &= ~(1u << layer);
    }
}

void PhysicsWorld::ForgetNeighbours() {
    // Revision 0 marks a neighbour list never gathered.
    if (++gridRevision_ == 0) gridRevision_ = 1;
}

void PhysicsWorld::GridChanged(const Aabb& area) {
    if (++gridChanges_ > kTargetedGridChanges) {
        ForgetNeighbours();
        return;
    }
    for (std::uint32_t slot : awake_) {
        ColliderRecord& c = colliders_[slot];
        if (c.neighbourArea.Overlaps(area)) c.neighbourRevision = 0;
    }
}

void PhysicsWorld::MarkFresh(std::uint32_t slot) {
    ColliderRecord& c = colliders_[slot];
    if (!c.inGrid || c.fresh) return;
    // Nothing in the grid could pair with it now; whatever could later will be fresh itself.
    // Static colliders never pair with each other, and without a dynamic body only a trigger
    // makes a pair.
    const bool inert = c.body == kNoBody ? (c.trigger ? restingColliders_ : restingTriggers_) == 0
                                         : !c.trigger && gridTriggers_ == 0;
    if (inert) return;
    c.fresh = true;
    fresh_.push_back(slot);
}

void PhysicsWorld::MarkLayersFresh(std::uint32_t layers) {
    for (std::uint32_t slot = 0; slot < colliders_.size(); ++slot) {
        const ColliderRecord& c = colliders_[slot];
        if (c.alive && ((layers >> c.layer) & 1u)) MarkFresh(slot);
    }
}

// The kinematic bodies that did not move in the step come to rest.
void PhysicsWorld::Settle() {
    for (std::uint32_t slot : comingToRest_) Rest(slot);
    comingToRest_.clear();
}

}  // namespace ma
