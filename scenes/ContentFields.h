#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/AssetStore.h"
#include "platform/Color.h"
#include "platform/Vector3.h"

namespace ma {

class Log;
class Preferences;

// A fault in a content file: where in the document (e.g. "levels[3].pointsPrice", empty for the
// file as a whole) and what is wrong. Thrown by the readers below and caught per file, so a
// loader reads like the document it expects.
struct ContentFault {
    std::string place;
    std::string problem;
};

// "<file>: <place>: <problem>", the place left out for a fault of the whole file.
std::string FaultLine(const std::filesystem::path& file, const ContentFault& fault);

// The assets the readers make while they read. They reach the engine's store only once every
// file has been read without a fault, so bad content leaves the store as it was.
struct ContentAssets {
    AssetStore staged;
    Preferences& preferences;
    Log& log;
    // Saved keys made from content names, and who made each (see ClaimSavedKey).
    std::map<std::string, std::string> savedKeys = {};
};

// Upper bounds for counts and amounts that have no natural limit of their own.
inline constexpr int kContentMaxInt = std::numeric_limits<std::int32_t>::max();
inline constexpr float kContentMaxFloat = 1.0e6f;

// The bounds the game plays within, for every content file (content/README.md lists them).
// Positions and offsets, in world metres or canvas units: floats keep millimetres out there.
inline constexpr float kContentMaxCoordinate = 10000.0f;
// Each side of a prop, in metres: a collider needs a size, and none is bigger than a city.
inline constexpr float kContentMinSize = 0.01f;
inline constexpr float kContentMaxSize = 1000.0f;
// Scale factors of shown things (0 hides them).
inline constexpr float kContentMaxScale = 100.0f;
// Angles, in degrees.
inline constexpr float kContentMaxAngle = 360.0f;

// Keys of the preferences store that content names become ("<upgrade name>_level", a skin's
// name, "<mode name>_record", ...), each with who claimed it. Two names of content with one key
// would share one saved value, so the second claim is a fault, as is a key the game keeps one of
// its own values under ("wallet", "level_id", ...). `owner` says where the name is, e.g.
// "power.name in upgrades.json".
void ClaimSavedKey(ContentAssets& assets, const std::string& key, const std::string& place,
                   const std::string& owner);

// The place of a member or an element below `place`.
std::string PlaceOf(const std::string& place, std::string_view key);
std::string PlaceOf(const std::string& place, std::size_t index);

// The whole document; a missing file, broken JSON or values nested deeper than any content is
// a fault of the file.
nlohmann::json ReadContentFile(const std::filesystem::path& file);

// Every reader requires the member to be present and of the right type and range.
const nlohmann::json& ReadMember(const nlohmann::json& object, const std::string& place,
                                 std::string_view key);
const nlohmann::json& ReadObject(const nlohmann::json& object, const std::string& place,
                                 std::string_view key);
const nlohmann::json& ReadArray(const nlohmann::json& object, const std::string& place,
                                std::string_view key, std::size_t minimumSize);
// A number checked as the float it is stored in: finite, and within the bounds, both included.
// A fault shows the bounds and the number as the file has it.
float ReadFloat(const nlohmann::json& object, const std::string& place, std::string_view key,
                float minimum, float maximum);
// A whole number (1.0 and 1e3 count) within the bounds; out of the int range is a fault, never
// a value cut down to fit.
int ReadInt(const nlohmann::json& object, const std::string& place, std::string_view key,
            int minimum, int maximum);
// The same for a value itself, an array's element say, at `place`.
int CheckedInt(const nlohmann::json& value, const std::string& place, int minimum, int maximum);
// Non-empty text.
std::string ReadText(const nlohmann::json& object, const std::string& place, std::string_view key);
// Any text, the empty one included.
std::string ReadString(const nlohmann::json& object, const std::string& place,
                       std::string_view key);
// true or false.
bool ReadBool(const nlohmann::json& object, const std::string& place, std::string_view key);
// An array of three numbers, each read as ReadFloat reads one.
Vector3 ReadVector3(const nlohmann::json& object, const std::string& place, std::string_view key,
                    float minimum, float maximum);
// An array [r, g, b] or [r, g, b, a] of numbers in 0..1; alpha defaults to 1.
Color ReadColor(const nlohmann::json& object, const std::string& place, std::string_view key);

// The same for the element `index` of the array `array` found at `place`.
std::string ReadText(const nlohmann::json& array, const std::string& place, std::size_t index);
int ReadInt(const nlohmann::json& array, const std::string& place, std::size_t index, int minimum,
            int maximum);
Color ReadColor(const nlohmann::json& array, const std::string& place, std::size_t index);
Vector3 ReadVector3(const nlohmann::json& array, const std::string& place, std::size_t index,
                    float minimum, float maximum);

}  // namespace ma
