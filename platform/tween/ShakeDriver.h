#pragma once

#include <utility>

#include "platform/Vector3.h"
#include "platform/tween/ShakePath.h"
#include "platform/tween/TweenDriver.h"

namespace ma {

// Moves a vector along a shake path around its value at the start and returns to it exactly.
template <class Getter, class Setter>
class ShakeDriver final : public TweenDriver {
public:
    ShakeDriver(Getter getter, Setter setter, ShakePath path)
        : getter_(std::move(getter)), setter_(std::move(setter)), path_(std::move(path)) {}

    void Start(const TweenStartOptions&) override { start_ = getter_(); }

    void Render(const TweenFrame& frame) override {
        if (!(frame.eased > 0.0f) || frame.eased >= 1.0f) {
            setter_(start_);
            return;
        }
        setter_(start_ + path_.At(frame.eased));
    }

private:
    Getter getter_;
    Setter setter_;
    ShakePath path_;
    Vector3 start_{};
};

}  // namespace ma
