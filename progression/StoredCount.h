#pragma once

#include <cstdint>
#include <string_view>

namespace ma {

class Log;
class Preferences;

// Whole counts the progression keeps in the preferences store (coins, stars): never below 0,
// and never past the largest 32-bit value.

// A missing key is created with 0. A stored value below 0, which no write below makes (the file
// was edited or damaged), is reported as `<owner>: the stored "<key>" is <value>, below 0; it is
// set to 0` and replaced by 0; the rest of the store stays.
std::int32_t ReadStoredCount(Preferences& preferences, Log& log, std::string_view owner,
                             std::string_view key);

// False, and nothing written, for a value below 0; a sum past the top of the 32-bit range is
// stored as the largest count rather than wrapping around to a negative one.
bool WriteStoredCount(Preferences& preferences, std::string_view key, std::int64_t value);

}  // namespace ma
