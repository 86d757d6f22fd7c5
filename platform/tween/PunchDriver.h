/*
 * Writes the start value plus a share of the punch vector, the share coming from PunchCurve at the
 * eased progress. Start captures the resting value and has to run before Render. Frames are
 * computed from that stored value rather than from the last one written, so errors do not build
 * up.
 */
#pragma once

#include <utility>

#include "platform/Vector3.h"
#include "platform/tween/PunchCurve.h"
#include "platform/tween/TweenDriver.h"

namespace ma {

// Swings a vector around its value at the start (see PunchCurve) and returns to it exactly.
template <class Getter, class Setter>
class PunchDriver final : public TweenDriver {
public:
    PunchDriver(Getter getter, Setter setter, Vector3 punch, int swings, float elasticity)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          punch_(punch),
          swings_(swings),
          elasticity_(elasticity) {}

    void Start(const TweenStartOptions&) override { start_ = getter_(); }

    void Render(const TweenFrame& frame) override {
        const float share = PunchCurve(frame.eased, swings_, elasticity_);
        // A zero share writes start_ itself, so no arithmetic with punch_ can alter the resting
        // value.
        setter_(share == 0.0f ? start_ : start_ + punch_ * share);
    }

private:
    Getter getter_;
    Setter setter_;
    Vector3 punch_;
    int swings_;
    float elasticity_;
    Vector3 start_{};
};

}  // namespace ma
