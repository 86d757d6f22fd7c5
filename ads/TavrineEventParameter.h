#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

namespace Tavrine::Events {

// One parameter of an analytics event: a name and a text, a 64-bit integer or a double.
class TavrineEventParameter {
public:
    enum class ValueType : std::int32_t { str = 0, lng = 1, doubl = 2, none = 3 };

    TavrineEventParameter() = default;
    TavrineEventParameter(std::string name, std::string value)
        : valueType(ValueType::str), m_paramName(std::move(name)), m_paramValue(std::move(value)) {}
    TavrineEventParameter(std::string name, double value)
        : valueType(ValueType::doubl), m_paramName(std::move(name)), m_paramValue(value) {}
    // Any integer is taken as a 64-bit one.
    template <std::integral T>
    requires(!std::same_as<T, bool>) TavrineEventParameter(std::string name, T value)
        : valueType(ValueType::lng),
          m_paramName(std::move(name)),
          m_paramValue(static_cast<std::int64_t>(value)) {}

    ValueType valueType = ValueType::none;
    std::string m_paramName;
    std::variant<std::string, std::int64_t, double> m_paramValue;
};

}  // namespace Tavrine::Events
