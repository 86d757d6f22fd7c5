#pragma once

#include <cstdint>

namespace ma {

// Handles into a PhysicsWorld. A slot's generation moves on when its body or collider is
// destroyed, so an old handle is recognised as stale and every call made with it is ignored.
// Generation 0 never names anything: a default-constructed id is the null id.
struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool isNull() const { return generation == 0; }
    constexpr bool operator==(const BodyId&) const = default;
};

struct ColliderId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool isNull() const { return generation == 0; }
    constexpr bool operator==(const ColliderId&) const = default;
};

}  // namespace ma
