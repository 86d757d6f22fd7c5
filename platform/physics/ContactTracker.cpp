#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace ma {

namespace {

// Made where it lies: a report put together aside and copied whole would be read back across
// the narrower stores that made it, which the processor cannot forward.
inline ContactEvent& Report(std::vector<ContactEvent>& events, ColliderId a, ColliderId b,
                            ContactKind kind, std::uint64_t userDataA, std::uint64_t userDataB) {
    return events.emplace_back(a, b, kind, userDataA, userDataB);
}

}  // namespace

void ContactTracker::EndStep(std::vector<ContactEvent>& events) {
    // Ordered by the pair's key.
    order_.resize(touchCount_);
    for (std::uint32_t i = 0; i < touchCount_; ++i) {
        const Touch& t = touches_[i];
        order_[i] = {(static_cast<std::uint64_t>(t.a.index) << 32) | t.b.index, i};
    }
    std::sort(order_.begin(), order_.end(),
              [](const Order& l, const Order& r) { return l.key < r.key; });

    auto exit = [&events](const Pair& p) {
        Report(events, p.a, p.b, p.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit,
               p.userDataA, p.userDataB);
    };
    auto touch = [&events](const Touch& t, bool entering) {
        const ContactKind kind =
            t.trigger ? (entering ? ContactKind::TriggerEnter : ContactKind::TriggerStay)
                      : (entering ? ContactKind::CollisionEnter : ContactKind::CollisionStay);
        ContactEvent& e = Report(events, t.a, t.b, kind, t.userDataA, t.userDataB);
        if (!t.trigger) {
            e.point = t.point;
            e.normal = t.normal;
            e.relativeVelocity = t.relativeVelocity;
        }
    };

    next_.clear();
    const Pair* before = previous_.data();
    const Pair* const beforeEnd = before + previous_.size();
    std::uint64_t lastKey = 0;
    for (std::size_t j = 0; j < order_.size(); ++j) {
        const std::uint64_t key = order_[j].key;
        if (j > 0 && lastKey == key) continue;
        lastKey = key;
        const Touch& now = touches_[order_[j].touch];
        while (before < beforeEnd && before->key < key) exit(*before++);
        if (before < beforeEnd && before->key == key) {
            // A trigger flag that changed in between ends one kind of contact and begins the
            // other.
            if (before->trigger == now.trigger) {
                touch(now, false);
            } else {
                exit(*before);
                touch(now, true);
            }
            ++before;
        } else {
            touch(now, true);
        }
        next_.push_back({key, now.a, now.b, now.userDataA, now.userDataB, now.trigger});
    }
    while (before < beforeEnd) exit(*before++);
    previous_.swap(next_);
}

void ContactTracker::Forget(std::uint32_t slot) {
    std::erase_if(previous_,
                  [slot](const Pair& p) { return p.a.index == slot || p.b.index == slot; });
}

}  // namespace ma
