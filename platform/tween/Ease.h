#pragma once

#include <cstdint>

namespace ma {

// The easing curves of the tween engine. Every built-in curve maps 0 to exactly 0 and 1 to
// exactly 1, so a tween always ends on its end value whatever its curve.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// The curve's value at t (clamped to 0..1).
// - Back curves: `overshoot` is how far they swing past the ends (1.70158 gives about 10 %).
// - Elastic curves: `period` is the length of one oscillation as a share of the tween; 0 or
//   less takes 0.3 (0.45 for InOutElastic). The amplitude is 1; `overshoot` is not used.
// - Flash curves: `overshoot` is the number of flashes (rounded, at least 1) and `period` the
//   strength in -1..1: at 1 each flash reaches the end value, at -1 it falls back to the start
//   value. 0 counts as full strength 1, since a flash of no strength would be no flash at all.
//   Flash follows a linear base, InFlash/OutFlash/InOutFlash the quadratic curves.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

}  // namespace ma
