#pragma once

#include <vector>

#include "platform/Color.h"

namespace ma {

// A colour ramp over 0..1 made of colour keys (alpha included), blended linearly between keys.
class Gradient {
public:
    struct Key {
        Color color;
        float time = 0.0f;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);

    void SetKeys(std::vector<Key> keys);
    const std::vector<Key>& keys() const { return keys_; }
    Color Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace ma
