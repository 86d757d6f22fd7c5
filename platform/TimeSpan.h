/*
 * Holds a duration as one signed tick count, so sums, differences and comparisons are integer
 * work, and only the conversions to and from seconds, minutes and hours go through double.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace ma {

// A length of time in 100-nanosecond ticks, the unit of DateTime.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Rounded to the nearest tick.
    static TimeSpan FromSeconds(double seconds) {
        // llround takes halves away from zero, and the product must fit in 64 bits; 1.5 seconds
        // become 15,000,000 ticks.
        return TimeSpan(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
    }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr double TotalSeconds() const {
        return static_cast<double>(ticks_) / static_cast<double>(kTicksPerSecond);
    }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60.0; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    // Orders by the tick count; the defaulted form also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace ma
