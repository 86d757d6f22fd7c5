#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "platform/TimeSpan.h"

namespace ma {

enum class DateTimeKind { Unspecified, Utc, Local };

// A moment as 100-nanosecond ticks since 0001-01-01 00:00 of the proleptic Gregorian calendar,
// from 0 (MinValue) to the last tick of 9999-12-31 (MaxValue), with a kind.
//
// A local time also carries the offset from UTC of the zone it was read in, so that ToBinary
// can encode it as UTC without asking a clock; LocalClock hands out local times with the right
// offset. Comparisons and differences look at the ticks only, whatever the kind, like wall-clock
// arithmetic.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00, the start of the POSIX clock.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // MinValue.
    constexpr DateTime() = default;
    // Ticks outside [0, kMaxTicks] are clamped to that range.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified,
                      std::int64_t utcOffsetSeconds = 0);
    // Fields out of their usual range carry over (month 13 is January of the next year,
    // second 60 the next minute, day 0 the last day of the previous month); a result outside
    // the representable span is clamped to it.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified, std::int64_t utcOffsetSeconds = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(kMaxTicks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    // Meaningful for local times only.
    constexpr std::int64_t UtcOffsetSeconds() const { return utcOffsetSeconds_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    // Results beyond the representable span are clamped to it.
    DateTime AddSeconds(double seconds) const;
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& o) const {
        return ticks_ <=> o.ticks_;
    }

    // The platform's 64-bit encoding: unspecified times as their ticks (MinValue is 0); UTC
    // times with bit 62 set; local times converted to UTC with the top bit set, so negative
    // (a UTC moment before MinValue wraps below 2^62 to keep the flag bits clear).
    std::int64_t ToBinary() const;
    // Reverses ToBinary; a local time is converted back with the given offset (the one of the
    // local zone at that moment, see LocalClock::FromBinary). Gives nothing for a UTC or
    // unspecified encoding whose ticks lie beyond MaxValue, which no ToBinary produces.
    static std::optional<DateTime> FromBinary(std::int64_t data, std::int64_t utcOffsetSeconds);

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    std::int64_t utcOffsetSeconds_ = 0;
};

}  // namespace ma
