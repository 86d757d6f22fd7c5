/*
 * Reads and writes whole counts in the preferences store within 0 to the largest 32-bit value,
 * repairing a negative one on reading and refusing it on writing.
 */
#include "progression/StoredCount.h"

#include <limits>
#include <string>

#include "platform/Log.h"
#include "platform/Preferences.h"

namespace ma {

std::int32_t ReadStoredCount(Preferences& preferences, Log& log, std::string_view owner,
                             std::string_view key) {
    if (!preferences.HasKey(key)) preferences.SetInt(key, 0);
    const std::int32_t value = preferences.GetInt(key, 0);
    if (value >= 0) return value;
    log.Warning(std::string(owner) + ": the stored \"" + std::string(key) + "\" is " +
                std::to_string(value) + ", below 0; it is set to 0");
    preferences.SetInt(key, 0);
    return 0;
}

bool WriteStoredCount(Preferences& preferences, std::string_view key, std::int64_t value) {
    if (value < 0) return false;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // The limit is applied in 64 bits, before the cast: 2147483648 is stored as 2147483647, while
    // narrowing it first could give a negative count.
    preferences.SetInt(key, static_cast<std::int32_t>(value > kMax ? kMax : value));
    return true;
}

}  // namespace ma
