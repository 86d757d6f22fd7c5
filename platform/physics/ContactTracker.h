#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace ma {

// Turns the set of touching pairs found in each step into enter / stay / exit reports. Pairs are
// kept in a vector sorted by their slot key, so the reports of a step come out in a fixed order
// (ascending lower slot, then higher slot) and no step allocates once the vectors have grown.
class ContactTracker {
public:
    struct Touch {
        ColliderId a;
        ColliderId b;
        bool trigger = false;
        std::uint64_t userDataA = 0;
        std::uint64_t userDataB = 0;
        Vector3 point;
        Vector3 normal;  // from b toward a
        Vector3 relativeVelocity;
    };

    // Starts collecting the pairs of a new step.
    void BeginStep() { touchCount_ = 0; }
    // A record for "these two touch in this step", to be filled in by the caller, `a` holding the
    // lower slot (a collision's normal then points from b toward a, and its relative velocity is
    // a's minus b's). Records are reused from step to step: every field is to be set, except
    // that the vectors of a trigger touch are never read.
    Touch& Add() {
        if (touchCount_ == touches_.size()) touches_.emplace_back();
        return touches_[touchCount_++];
    }
    // Compares this step's pairs with the last step's and appends the reports to `events`.
    void EndStep(std::vector<ContactEvent>& events);
    // Forgets every pair that involves the collider in `slot`, without an exit report.
    void Forget(std::uint32_t slot);

    std::size_t pairCount() const { return previous_.size(); }
    // Calls f(a, b) for every pair that touched in the last step, in their fixed order.
    template <class F>
    void ForEachPair(F&& f) const {
        for (const Pair& p : previous_) f(p.a, p.b);
    }

private:
    // What is remembered of a pair from one step to the next.
    struct Pair {
        std::uint64_t key = 0;
        ColliderId a;
        ColliderId b;
        std::uint64_t userDataA = 0;
        std::uint64_t userDataB = 0;
        bool trigger = false;
    };
    // This step's touches are sorted through their keys, not moved around themselves.
    struct Order {
        std::uint64_t key = 0;
        std::uint32_t touch = 0;
    };

    std::vector<Pair> previous_;
    std::vector<Pair> next_;
    std::vector<Touch> touches_;
    std::size_t touchCount_ = 0;
    std::vector<Order> order_;
};

}  // namespace ma
