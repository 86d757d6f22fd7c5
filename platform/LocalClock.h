#pragma once

#include <cstdint>
#include <optional>

#include "platform/DateTime.h"

namespace ma {

// The device's local date and time. It follows the system clock and time zone until a test
// fixes it with Set; from then on it only moves by Advance, until ResetToSystem.
class LocalClock {
public:
    // A local time carrying the zone's current offset.
    DateTime Now() const;
    DateTime UtcNow() const;
    // The fixed offset while set, else the system zone's offset now.
    std::int64_t UtcOffsetSeconds() const;

    // Fixes the clock at `now`, read as local wall-clock time in a zone `utcOffsetSeconds` ahead
    // of UTC; a UTC `now` is converted to that zone first.
    void Set(DateTime now, std::int64_t utcOffsetSeconds = 0);
    // Moves a fixed clock on by exactly the given seconds (rounded to the 100 ns tick). A clock
    // that follows the system is first fixed at the current system time and offset.
    void Advance(double seconds);
    void ResetToSystem();
    bool IsSet() const { return fixed_; }

    // DateTime::FromBinary with the offset this clock's zone has at the encoded moment, so a
    // local time stored before a daylight-saving change reads back as the same wall-clock time.
    std::optional<DateTime> FromBinary(std::int64_t data) const;

private:
    std::int64_t OffsetAtUtc(std::int64_t utcTicks) const;

    bool fixed_ = false;
    std::int64_t fixedLocalTicks_ = 0;
    std::int64_t fixedOffsetSeconds_ = 0;
};

}  // namespace ma
