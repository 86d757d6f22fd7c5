#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace ma {

// Tweens count time in whole microseconds so that frame sums are exact.
inline constexpr std::int64_t kTweenForever = std::numeric_limits<std::int64_t>::max();
// About 31 years: large enough for any tween, small enough that sums of a few never overflow.
inline constexpr std::int64_t kTweenLongest = 1'000'000'000'000'000;

// Seconds to microseconds, rounded to the nearest; negative and NaN give 0.
inline std::int64_t TweenMicros(float seconds) {
    if (!(seconds > 0.0f)) return 0;
    const double micros = static_cast<double>(seconds) * 1e6;
    if (micros >= static_cast<double>(kTweenLongest)) return kTweenLongest;
    return std::llround(micros);
}

inline std::int64_t TweenSaturatingAdd(std::int64_t a, std::int64_t b) {
    return a > kTweenForever - b ? kTweenForever : a + b;
}

}  // namespace ma
