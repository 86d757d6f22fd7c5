/*
 * Converts between ticks, calendar fields and a 64-bit binary form. The constructors and the
 * additions clamp to the span from 0 to kMaxTicks, so the getters can take ticks_ as non-negative
 * and split it with plain division. Calendar dates pass through day numbers counted from 1970,
 * shifted by kDaysToUnixEpoch to match ticks counted from year 1. The binary form keeps the kind
 * in the top two bits and ticks in the other 62; a local time is stored as UTC, so reading it back
 * needs an offset from the caller.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <cmath>

namespace ma {
namespace {

constexpr std::int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;
constexpr std::int64_t kMaxOffsetSeconds = 86'400;
constexpr std::uint64_t kLocalFlag = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kUtcFlag = 0x4000'0000'0000'0000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
// Local encodings of UTC moments before MinValue are stored below this ceiling.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;

// Rounds towards minus infinity where plain division rounds towards zero: FloorDiv(-1, 12) is -1,
// not 0. Months and eras before the origin need this.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Years run from March here, so the leap day comes last and January and February count to the
    // year before. 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306, doe 135'080, and 584'388
    // + 135'080 - 719'468 gives day 0.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

struct Civil {
    int year;
    int month;
    int day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719'468;
    const std::int64_t era = FloorDiv(z, 146'097);
    const std::int64_t doe = z - era * 146'097;
    // Takes out the leap days before dividing by 365: doe 135'080 gives (135'080 - 92 + 3 - 0) /
    // 365 = 369.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), static_cast<int>(m),
            static_cast<int>(d)};
}

static_assert(DaysFromCivil(1, 1, 1) == -kDaysToUnixEpoch);

constexpr std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks);
}

Civil CivilOf(std::int64_t ticks) {
    return CivilFromDays(ticks / kTicksPerDay - kDaysToUnixEpoch);
}

std::int64_t SecondOfDay(std::int64_t ticks) {
    return (ticks % kTicksPerDay) / DateTime::kTicksPerSecond;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind, std::int64_t utcOffsetSeconds)
    : ticks_(ClampTicks(ticks)),
      kind_(kind),
      utcOffsetSeconds_(std::clamp(utcOffsetSeconds, -kMaxOffsetSeconds, kMaxOffsetSeconds)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind, std::int64_t utcOffsetSeconds)
    : DateTime(0, kind, utcOffsetSeconds) {
    // Month 0 gives index -1, so the year drops by one and m becomes 12.
    const std::int64_t monthIndex = static_cast<std::int64_t>(month) - 1;
    const std::int64_t y = year + FloorDiv(monthIndex, 12);
    const std::int64_t m = monthIndex - FloorDiv(monthIndex, 12) * 12 + 1;
    const std::int64_t days = DaysFromCivil(y, m, 1) + kDaysToUnixEpoch + (day - 1);
    const std::int64_t seconds = days * 86'400 + static_cast<std::int64_t>(hour) * 3'600 +
                                 static_cast<std::int64_t>(minute) * 60 + second;
    const std::int64_t maxSeconds = kMaxTicks / kTicksPerSecond;
    // Clamped while still in seconds, because the product could overflow. A date past the end
    // becomes 9999-12-31 23:59:59 exactly, not the last tick.
    ticks_ = std::clamp<std::int64_t>(seconds, 0, maxSeconds) * kTicksPerSecond;
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}
int DateTime::Hour() const {
    return static_cast<int>(SecondOfDay(ticks_) / 3'600);
}
int DateTime::Minute() const {
    return static_cast<int>(SecondOfDay(ticks_) / 60 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(SecondOfDay(ticks_) % 60);
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    const double delta = seconds * static_cast<double>(kTicksPerSecond);
    // Anything this large leaves the representable span either way.
    constexpr double kBeyondSpan = 4e18;
    // The bound lies above kMaxTicks and below the 64-bit limit, so whatever passes fits llround,
    // and operator+ does the exact clamp.
    if (delta >= kBeyondSpan) return DateTime(kMaxTicks, kind_, utcOffsetSeconds_);
    if (delta <= -kBeyondSpan) return DateTime(0, kind_, utcOffsetSeconds_);
    return *this + TimeSpan(std::llround(delta));
}

DateTime DateTime::operator+(TimeSpan span) const {
    const std::int64_t delta = span.Ticks();
    std::int64_t ticks;
    // Compared with the room left on either side, since adding first could overflow.
    if (delta > kMaxTicks - ticks_) {
        ticks = kMaxTicks;
    } else if (delta < -ticks_) {
        ticks = 0;
    } else {
        ticks = ticks_ + delta;
    }
    return DateTime(ticks, kind_, utcOffsetSeconds_);
}

std::int64_t DateTime::ToBinary() const {
    switch (kind_) {
        case DateTimeKind::Unspecified:
            return ticks_;
        case DateTimeKind::Utc:
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kUtcFlag);
        case DateTimeKind::Local: {
            std::int64_t utc = ticks_ - utcOffsetSeconds_ * kTicksPerSecond;
            // With an offset of 7200, MinValue gives -72'000'000'000; adding 2^62 makes it
            // positive with both flag bits clear.
            if (utc < 0) utc += kTicksCeiling;
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalFlag);
        }
    }
    return ticks_;
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t data, std::int64_t utcOffsetSeconds) {
    const auto bits = static_cast<std::uint64_t>(data);
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if ((bits & kLocalFlag) != 0) {
        // The last day below 2^62 stands for negative UTC ticks; kMaxTicks plus a day of offset
        // stays far beneath it, so the two cannot be confused.
        if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
        const std::int64_t offset =
            std::clamp(utcOffsetSeconds, -kMaxOffsetSeconds, kMaxOffsetSeconds);
        return DateTime(ticks + offset * kTicksPerSecond, DateTimeKind::Local, offset);
    }
    // Local ticks skip this check, as the constructor clamps them.
    if (ticks > kMaxTicks) return std::nullopt;
    return DateTime(ticks, (bits & kUtcFlag) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace ma
