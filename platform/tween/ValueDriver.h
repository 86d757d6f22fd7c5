/*
 * Reads the current value once when the tween starts, fixes both end points from it, then writes
 * an interpolated value through the setter on each Render. Start must run before Render, because
 * until then both end points are value-initialised.
 */
#pragma once

#include <utility>

#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenValues.h"

namespace ma {

// Drives one value through a getter and a setter. Holding the callables by type keeps the
// per-frame write a direct call.
template <Tweenable T, class Getter, class Setter>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(Getter getter, Setter setter, T value)
        : getter_(std::move(getter)), setter_(std::move(setter)), value_(value) {}

    void Start(const TweenStartOptions& options) override {
        const T current = getter_();
        const T given = options.relative ? TweenAdd(current, value_) : value_;
        // With from set, the tween ends at the current value: current 2 and value 5 run from 5 to
        // 2, or from 7 to 2 when relative.
        if (options.from) {
            start_ = given;
            end_ = current;
        } else {
            start_ = current;
            end_ = given;
        }
    }

    void Render(const TweenFrame& frame) override {
        if (frame.loopType == LoopType::Incremental && frame.loop != 0) {
            // Copies are shifted, so the stored end points stay those of loop 0 and the shifts of
            // successive frames do not pile up.
            T from = start_;
            T to = end_;
            TweenShift(from, to, frame.loop);
            setter_(TweenLerp(from, to, frame.eased));
            return;
        }
        setter_(TweenLerp(start_, end_, frame.eased));
    }

private:
    Getter getter_;
    Setter setter_;
    T value_;
    T start_{};
    T end_{};
};

}  // namespace ma
