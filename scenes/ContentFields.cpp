#include "scenes/ContentFields.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/JsonInput.h"

namespace ma {

namespace {

std::string NumberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

std::string PlaceOf(const std::string& place, std::string_view key) {
    return place.empty() ? std::string(key) : place + "." + std::string(key);
}

std::string PlaceOf(const std::string& place, std::size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

std::string FaultLine(const std::filesystem::path& file, const ContentFault& fault) {
    return file.string() + ": " + (fault.place.empty() ? "" : fault.place + ": ") + fault.problem;
}

nlohmann::json ReadContentFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentFault{"", "cannot be opened"};
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    if (const auto problem = ParseJson(text.str(), doc)) {
        throw ContentFault{"", "is not valid JSON (" + *problem + ")"};
    }
    if (!doc.is_object()) throw ContentFault{"", "must hold a JSON object"};
    return doc;
}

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
    const nlohmann::json& value = ReadMember(object, place, key);
    if (!value.is_number()) throw ContentFault{PlaceOf(place, key), "must be a number"};
    const double number = value.get<double>();
    if (!std::isfinite(number) || number < minimum || number > maximum) {
        throw ContentFault{PlaceOf(place, key), "must be between " + NumberText(minimum) + " and " +
                                                    NumberText(maximum) + " (is " +
                                                    NumberText(number) + ")"};
    }
    return static_cast<float>(number);
}

int ReadInt(const nlohmann::json& object, const std::string& place, std::string_view key,
            int minimum, int maximum) {
    const nlohmann::json& value = ReadMember(object, place, key);
    if (!value.is_number_integer()) {
        throw ContentFault{PlaceOf(place, key), "must be a whole number"};
    }
    // Read wide so that a huge value is reported instead of wrapping.
    const bool isSigned = value.is_number_integer() && !value.is_number_unsigned();
    const long double number = isSigned ? static_cast<long double>(value.get<std::int64_t>())
                                        : static_cast<long double>(value.get<std::uint64_t>());
    if (number < minimum || number > maximum) {
        throw ContentFault{PlaceOf(place, key), "must be between " + std::to_string(minimum) +
                                                    " and " + std::to_string(maximum) + " (is " +
                                                    value.dump() + ")"};
    }
    return static_cast<int>(number);
}

std::string ReadText(const nlohmann::json& object, const std::string& place, std::string_view key) {
    const nlohmann::json& value = ReadMember(object, place, key);
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        throw ContentFault{PlaceOf(place, key), "must be a non-empty text"};
    }
    return value.get<std::string>();
}

std::string ReadString(const nlohmann::json& object, const std::string& place,
                       std::string_view key) {
    const nlohmann::json& value = ReadMember(object, place, key);
    if (!value.is_string()) throw ContentFault{PlaceOf(place, key), "must be a text"};
    return value.get<std::string>();
}

bool ReadBool(const nlohmann::json& object, const std::string& place, std::string_view key) {
    const nlohmann::json& value = ReadMember(object, place, key);
    if (!value.is_boolean()) throw ContentFault{PlaceOf(place, key), "must be true or false"};
    return value.get<bool>();
}

Vector3 ReadVector3(const nlohmann::json& object, const std::string& place, std::string_view key) {
    const nlohmann::json& value = ReadMember(object, place, key);
    const std::string here = PlaceOf(place, key);
    if (!value.is_array() || value.size() != 3) {
        throw ContentFault{here, "must be an array of three numbers [x, y, z]"};
    }
    float xyz[3];
    for (std::size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number() || !std::isfinite(value[i].get<double>())) {
            throw ContentFault{PlaceOf(here, i), "must be a number"};
        }
        xyz[i] = value[i].get<float>();
    }
    return {xyz[0], xyz[1], xyz[2]};
}

Color ReadColor(const nlohmann::json& object, const std::string& place, std::string_view key) {
    const nlohmann::json& value = ReadMember(object, place, key);
    const std::string here = PlaceOf(place, key);
    if (!value.is_array() || value.size() < 3 || value.size() > 4) {
        throw ContentFault{here, "must be an array [r, g, b] or [r, g, b, a]"};
    }
    float rgba[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& channel = value[i];
        if (!channel.is_number() ||
            !(channel.get<double>() >= 0.0 && channel.get<double>() <= 1.0)) {
            throw ContentFault{PlaceOf(here, i), "must be a number between 0 and 1"};
        }
        rgba[i] = channel.get<float>();
    }
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace ma
