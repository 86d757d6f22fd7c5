#pragma once

#include <string>

namespace ma {

// A shader, named after its art asset; an empty name is "no shader".
struct Shader {
    std::string name;

    bool empty() const { return name.empty(); }
    bool operator==(const Shader&) const = default;
};

}  // namespace ma
