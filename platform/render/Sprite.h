#pragma once

#include <string>

namespace ma {

// A picture, named after its art asset. Headless nothing is drawn, so the name is all a sprite
// carries; an empty name is "no sprite".
struct Sprite {
    std::string name;

    bool empty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace ma
