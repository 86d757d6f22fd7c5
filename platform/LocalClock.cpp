/*
 * Serves local and UTC time either from the system clock or from a frozen local reading with its
 * offset; fixed_ picks the source. System time is counted from the Unix epoch and shifted by
 * kUnixEpochTicks onto DateTime's scale. While fixed, UTC is the local ticks less the offset, and
 * that one offset holds for every moment.
 */
#include "platform/LocalClock.h"

#include <chrono>
#include <ctime>

namespace ma {
namespace {

std::int64_t SystemUtcTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return DateTime::kUnixEpochTicks + ticks.count();
}

std::int64_t SystemOffsetAt(std::int64_t utcTicks) {
    const std::int64_t sinceEpoch = utcTicks - DateTime::kUnixEpochTicks;
    std::int64_t seconds = sinceEpoch / DateTime::kTicksPerSecond;
    // Division truncates toward zero, so a moment before 1970 needs rounding down: -1 tick gives
    // 0, then -1, the second containing it.
    if (sinceEpoch % DateTime::kTicksPerSecond < 0) --seconds;
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

}  // namespace

std::int64_t LocalClock::OffsetAtUtc(std::int64_t utcTicks) const {
    return fixed_ ? fixedOffsetSeconds_ : SystemOffsetAt(utcTicks);
}

DateTime LocalClock::Now() const {
    if (fixed_) return DateTime(fixedLocalTicks_, DateTimeKind::Local, fixedOffsetSeconds_);
    const std::int64_t utc = SystemUtcTicks();
    // Uses the same reading as the time, so both agree even at a zone change.
    const std::int64_t offset = SystemOffsetAt(utc);
    return DateTime(utc + offset * DateTime::kTicksPerSecond, DateTimeKind::Local, offset);
}

DateTime LocalClock::UtcNow() const {
    if (!fixed_) return DateTime(SystemUtcTicks(), DateTimeKind::Utc);
    return DateTime(fixedLocalTicks_ - fixedOffsetSeconds_ * DateTime::kTicksPerSecond,
                    DateTimeKind::Utc);
}

std::int64_t LocalClock::UtcOffsetSeconds() const {
    return fixed_ ? fixedOffsetSeconds_ : SystemOffsetAt(SystemUtcTicks());
}

void LocalClock::Set(DateTime now, std::int64_t utcOffsetSeconds) {
    // Normalised through DateTime so the offset is limited like every other local time's.
    const DateTime zone(0, DateTimeKind::Local, utcOffsetSeconds);
    // Set before the ticks, because converting a UTC time below uses the limited offset.
    fixedOffsetSeconds_ = zone.UtcOffsetSeconds();
    // 12:00 UTC with offset 3600 is stored as 13:00, and UtcNow subtracts the hour again. Other
    // kinds keep their ticks, whatever offset they carry.
    fixedLocalTicks_ =
        now.Kind() == DateTimeKind::Utc
            ? (now + TimeSpan(fixedOffsetSeconds_ * DateTime::kTicksPerSecond)).Ticks()
            : now.Ticks();
    fixed_ = true;
}

void LocalClock::Advance(double seconds) {
    if (!fixed_) {
        const DateTime now = Now();
        fixedLocalTicks_ = now.Ticks();
        fixedOffsetSeconds_ = now.UtcOffsetSeconds();
        fixed_ = true;
    }
    // The offset stays as it was, even when the new time lies past a daylight-saving change.
    fixedLocalTicks_ = DateTime(fixedLocalTicks_).AddSeconds(seconds).Ticks();
}

void LocalClock::ResetToSystem() {
    fixed_ = false;
}

std::optional<DateTime> LocalClock::FromBinary(std::int64_t data) const {
    // Decoded with offset 0 first, a local encoding gives its UTC moment.
    const std::optional<DateTime> asUtc = DateTime::FromBinary(data, 0);
    // Only a local encoding depends on the offset; a failed decode or another kind is returned as
    // it is.
    if (!asUtc || asUtc->Kind() != DateTimeKind::Local) return asUtc;
    return DateTime::FromBinary(data, OffsetAtUtc(asUtc->Ticks()));
}

}  // namespace ma
