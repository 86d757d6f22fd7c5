/*
 * Connects JumpPosition to the tween engine: Start reads the current position and settles the end,
 * and Render writes an absolute position through the setter. Start has to come first, because
 * until then start_ is zero and a relative end is still an offset.
 */
#pragma once

#include <utility>

#include "platform/Vector3.h"
#include "platform/tween/JumpPath.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenValues.h"

namespace ma {

// Jumps a position from its value at the start to the end position (see JumpPosition).
template <class Getter, class Setter>
class JumpDriver final : public TweenDriver {
public:
    JumpDriver(Getter getter, Setter setter, Vector3 end, float power, int jumps)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          power_(power),
          jumps_(jumps) {}

    void Start(const TweenStartOptions& options) override {
        start_ = getter_();
        if (options.relative) end_ = TweenAdd(start_, end_);
    }

    void Render(const TweenFrame& frame) override {
        // Eased progress moves along the line while linear progress times the arcs, so easing does
        // not squeeze the hops together.
        setter_(JumpPosition(start_, end_, power_, jumps_, frame.eased, frame.linear));
    }

private:
    Getter getter_;
    Setter setter_;
    Vector3 end_;
    float power_;
    int jumps_;
    Vector3 start_{};
};

}  // namespace ma
