/*
 * Reads single values out of JSON documents and turns whatever is wrong with them into a
 * ContentFault holding a place and a problem. The Read functions find a value by key or index and
 * pass it to a Checked function, which tests its kind and range before converting it. Places such
 * as "kinds[2].name" are built up by PlaceOf as readers go deeper, and FaultLine joins them to the
 * file's name. ClaimSavedKey stands apart: it keeps two pieces of content from saving under one
 * key.
 */
#include "scenes/ContentFields.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Excerpt.h"
#include "platform/JsonInput.h"

namespace ma {

namespace {

// Where a value is in its document, spelled out only for a fault: a layout reads thousands of
// values that are sound.
class Place {
public:
    // The factories keep pointers to the strings and a view of the key, not copies, so a Place
    // must not outlive its arguments. The readers below pass it as a temporary, which lives until
    // the check returns.
    static Place Whole(const std::string& place) { return Place(&place, nullptr, {}, 0, kWhole); }
    static Place Key(const std::string& place, std::string_view key) {
        return Place(&place, nullptr, key, 0, kKey);
    }
    static Place Index(const std::string& place, std::size_t index) {
        return Place(&place, nullptr, {}, index, kIndex);
    }
    // Element `index` of the value at this place.
    Place At(std::size_t index) const { return Place(nullptr, this, {}, index, kIndex); }
    // Works outward to the start of the path and appends on the way back: base "spawn", key
    // "point" and At(1) give "spawn.point[1]".
    std::string str() const {
        const std::string base = parent_ ? parent_->str() : *base_;
        if (kind_ == kKey) return PlaceOf(base, key_);
        if (kind_ == kIndex) return PlaceOf(base, index_);
        return base;
    }

private:
    enum Kind { kWhole, kKey, kIndex };
    Place(const std::string* base, const Place* parent, std::string_view key, std::size_t index,
          Kind kind)
        : base_(base), parent_(parent), key_(key), index_(index), kind_(kind) {}
    // Either this or parent_ is set, the other being null: a place starts from a string or hangs
    // on the place that contains it.
    const std::string* base_;
    const Place* parent_;
    std::string_view key_;
    std::size_t index_;
    Kind kind_;
};

// The shortest text that reads back as the same number, without an exponent where that stays
// short: 1000001 and 1e6f are 1000001 and 1000000, 0.05f is 0.05, 1e39 is 1e+39.
std::string NumberText(float value) {
    char text[64];
    const auto fixed = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    // A longer fixed form gives way to the shortest one: 1e-20f would take 22 characters and comes
    // out as 1e-20.
    if (fixed.ec == std::errc() && fixed.ptr - text <= 16) return std::string(text, fixed.ptr);
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Shows the value as the document has it, not as the float it would become, so that the reader can
// find it in the file.
std::string Between(float minimum, float maximum, const nlohmann::json& value) {
    return "must be between " + NumberText(minimum) + " and " + NumberText(maximum) + " (is " +
           DescribeJson(value) + ")";
}

// The number as it is stored: a float, if it is a number that fits one, within the bounds.
float CheckedFloat(const nlohmann::json& value, const Place& place, float minimum, float maximum) {
    if (!value.is_number()) {
        throw ContentFault{place.str(), "must be a number (is " + DescribeJson(value) + ")"};
    }
    // Read as a double first, so that the size can be tested before narrowing. The negated
    // comparison below also catches a NaN, for which any comparison with <= is false.
    const double number = value.get<double>();
    // Beyond the float range the conversion itself would be undefined.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
        throw ContentFault{place.str(), Between(minimum, maximum, value)};
    }
    // The bounds are compared with the narrowed value, which is the one the game will use. With a
    // minimum of 0.1f, which is slightly above 0.1, a 0.1 in the file would be refused as a double
    // but passes as a float.
    const float stored = static_cast<float>(number);
    if (!(stored >= minimum && stored <= maximum)) {
        throw ContentFault{place.str(), Between(minimum, maximum, value)};
    }
    return stored;
}

std::string CheckedText(const nlohmann::json& value, const Place& place) {
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        throw ContentFault{place.str(),
                           "must be a non-empty text (is " + DescribeJson(value) + ")"};
    }
    return value.get<std::string>();
}

int CheckedIntAt(const nlohmann::json& value, const Place& place, int minimum, int maximum) {
    // Builds the message in one place for the different ways to fail; it costs nothing for a sound
    // value, as it runs only when something is thrown.
    const auto outOfRange = [&] {
        return ContentFault{place.str(),
                            "must be a whole number between " + std::to_string(minimum) + " and " +
                                std::to_string(maximum) + " (is " + DescribeJson(value) + ")"};
    };
    // Read wide, so that a huge value is reported instead of wrapping.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<std::int64_t>::max()}) {
        throw outOfRange();
    }
    // This is true for unsigned numbers too, which is why those above the signed range were turned
    // away first: 18446744073709551615 would otherwise be read as -1.
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number < minimum || number > maximum) throw outOfRange();
        return static_cast<int>(number);
    }
    // A number written with a point or an exponent arrives as a float. It is accepted if it is
    // whole, so 3.0 gives 3 and 2.5 is refused. The range is tested before the cast, since
    // converting a double that does not fit an int is undefined.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (number != std::floor(number) || number < minimum || number > maximum)
            throw outOfRange();
        return static_cast<int>(number);
    }
    // Reached by whatever is not a number, such as a text, true or null.
    throw outOfRange();
}

// The same bounds hold for x, y and z. A bad component is reported by its own index, a wrong
// length at the array itself.
Vector3 CheckedVector3(const nlohmann::json& value, const Place& place, float minimum,
                       float maximum) {
    if (!value.is_array() || value.size() != 3) {
        throw ContentFault{place.str(), "must be an array of three numbers [x, y, z]"};
    }
    float xyz[3];
    for (std::size_t i = 0; i < 3; ++i) {
        xyz[i] = CheckedFloat(value[i], place.At(i), minimum, maximum);
    }
    return {xyz[0], xyz[1], xyz[2]};
}

Color CheckedColor(const nlohmann::json& value, const Place& place) {
    if (!value.is_array() || value.size() < 3 || value.size() > 4) {
        throw ContentFault{place.str(), "must be an array [r, g, b] or [r, g, b, a]"};
    }
    // Alpha starts at 1, so three entries give an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0,
    // 1).
    float rgba[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        rgba[i] = CheckedFloat(value[i], place.At(i), 0.0f, 1.0f);
    }
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// The keys the game keeps its own values under, which no content name may become.
constexpr std::string_view kFixedSavedKeys[] = {
    "level_id",
    "player_played_times",
    "levelCount",
    "interCount",
    "rewardCount",
    "player_current_rank_id",
    "player_stars_amount",
    "player_previous_stars_amount",
    "current_gamemode_index",
    "wallet",
    "old_wallet",
    "last_printed_balance",
    "last_exit_time",
    "PlayerModel",
    "UnlockModel",
    "unlock_reward_skips_amount",
    "last_visible_unlock_model_id",
    "jump_tutorial_showed",
    "is_allow_to_show",
    "last_level_id",
    "privacy_policy_agree",
    "vibration_state",
};

}  // namespace

// At the top of a document the place is empty and no dot is put in front: "kinds" there, but
// "kinds[2].name" further down.
std::string PlaceOf(const std::string& place, std::string_view key) {
    return place.empty() ? std::string(key) : place + "." + std::string(key);
}

std::string PlaceOf(const std::string& place, std::size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

// The place is left out for a fault of the whole file: "bots.json: cannot be opened", against
// "bots.json: balance: is missing".
std::string FaultLine(const std::filesystem::path& file, const ContentFault& fault) {
    return file.string() + ": " + (fault.place.empty() ? "" : fault.place + ": ") + fault.problem;
}

// Faults here have an empty place because they concern the file as a whole. Whoever catches them
// adds the file's name, which is not part of the fault.
nlohmann::json ReadContentFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentFault{"", "cannot be opened"};
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    if (const auto problem = ParseJson(text.str(), doc)) {
        throw ContentFault{"", "is not valid JSON (" + *problem + ")"};
    }
    // The readers start by looking up members, so a valid document that is, say, an array is
    // refused here.
    if (!doc.is_object()) throw ContentFault{"", "must hold a JSON object"};
    return doc;
}

// A parent of the wrong kind is reported at the parent's place, a missing key at the key's own. A
// member that is present but null counts as found and is left to the caller's check of its kind.
// The reference points into the document, which must outlive its use.
const nlohmann::json& ReadMember(const nlohmann::json& object, const std::string& place,
                                 std::string_view key) {
    if (!object.is_object()) throw ContentFault{place, "must be an object"};
    const auto it = object.find(key);
    if (it == object.end()) throw ContentFault{PlaceOf(place, key), "is missing"};
    return *it;
}

const nlohmann::json& ReadObject(const nlohmann::json& object, const std::string& place,
                                 std::string_view key) {
    const nlohmann::json& value = ReadMember(object, place, key);
    if (!value.is_object()) throw ContentFault{PlaceOf(place, key), "must be an object"};
    return value;
}

// With a minimum of 0 the array may be empty, but it must still be present.
const nlohmann::json& ReadArray(const nlohmann::json& object, const std::string& place,
                                std::string_view key, std::size_t minimumSize) {
    const nlohmann::json& value = ReadMember(object, place, key);
    if (!value.is_array()) throw ContentFault{PlaceOf(place, key), "must be an array"};
    if (value.size() < minimumSize) {
        throw ContentFault{PlaceOf(place, key),
                           "needs at least " + std::to_string(minimumSize) + " entries"};
    }
    return value;
}

float ReadFloat(const nlohmann::json& object, const std::string& place, std::string_view key,
                float minimum, float maximum) {
    return CheckedFloat(ReadMember(object, place, key), Place::Key(place, key), minimum, maximum);
}

int ReadInt(const nlohmann::json& object, const std::string& place, std::string_view key,
            int minimum, int maximum) {
    return CheckedIntAt(ReadMember(object, place, key), Place::Key(place, key), minimum, maximum);
}

// Expects an array and an index within it, as ReadArray and a loop over its size provide. Beyond
// the end, at() throws the JSON library's own exception, not a ContentFault. The other readers
// that take an index work the same way.
int ReadInt(const nlohmann::json& array, const std::string& place, std::size_t index, int minimum,
            int maximum) {
    return CheckedIntAt(array.at(index), Place::Index(place, index), minimum, maximum);
}

// For a value the caller already holds; the place is then its full path, with nothing to append.
int CheckedInt(const nlohmann::json& value, const std::string& place, int minimum, int maximum) {
    return CheckedIntAt(value, Place::Whole(place), minimum, maximum);
}

std::string ReadText(const nlohmann::json& object, const std::string& place, std::string_view key) {
    return CheckedText(ReadMember(object, place, key), Place::Key(place, key));
}

// Unlike ReadText, this accepts an empty text.
std::string ReadString(const nlohmann::json& object, const std::string& place,
                       std::string_view key) {
    const nlohmann::json& value = ReadMember(object, place, key);
    if (!value.is_string()) {
        throw ContentFault{PlaceOf(place, key), "must be a text (is " + DescribeJson(value) + ")"};
    }
    return value.get<std::string>();
}

// Takes JSON's true and false alone: 0, 1 or a quoted "true" is a fault, not converted.
bool ReadBool(const nlohmann::json& object, const std::string& place, std::string_view key) {
    const nlohmann::json& value = ReadMember(object, place, key);
    if (!value.is_boolean()) throw ContentFault{PlaceOf(place, key), "must be true or false"};
    return value.get<bool>();
}

Vector3 ReadVector3(const nlohmann::json& object, const std::string& place, std::string_view key,
                    float minimum, float maximum) {
    return CheckedVector3(ReadMember(object, place, key), Place::Key(place, key), minimum, maximum);
}

Vector3 ReadVector3(const nlohmann::json& array, const std::string& place, std::size_t index,
                    float minimum, float maximum) {
    return CheckedVector3(array.at(index), Place::Index(place, index), minimum, maximum);
}

// Works only if the same assets are passed for all content that saves under a key, since earlier
// claims are remembered there. The owner is kept to name the first claimant in a later fault.
void ClaimSavedKey(ContentAssets& assets, const std::string& key, const std::string& place,
                   const std::string& owner) {
    for (std::string_view fixed : kFixedSavedKeys) {
        if (key == fixed) {
            throw ContentFault{place,
                               Excerpt(key) + " is a saved key the game keeps other values under"};
        }
    }
    // If the key is taken, emplace changes nothing and returns the existing entry, so
    // claim->second is the earlier owner.
    const auto [claim, claimed] = assets.savedKeys.emplace(key, owner);
    if (claimed) return;
    throw ContentFault{place, "its saved key " + Excerpt(key) + " is the saved key of " +
                                  claim->second + " too: the two would share one saved value"};
}

Color ReadColor(const nlohmann::json& object, const std::string& place, std::string_view key) {
    return CheckedColor(ReadMember(object, place, key), Place::Key(place, key));
}

std::string ReadText(const nlohmann::json& array, const std::string& place, std::size_t index) {
    return CheckedText(array.at(index), Place::Index(place, index));
}

Color ReadColor(const nlohmann::json& array, const std::string& place, std::size_t index) {
    return CheckedColor(array.at(index), Place::Index(place, index));
}

}  // namespace ma
