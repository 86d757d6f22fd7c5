#include "platform/Random.h"

#include <algorithm>
#include <cmath>

#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace ma {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Stream 54 is the one of the generator's reference demo, so its published first outputs for
// seed 42 check this implementation.
constexpr std::uint64_t kIncrement = (54ULL << 1u) | 1u;
constexpr std::uint32_t kFloatSteps = (1u << 24) - 1;

}  // namespace

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rotation) | (xorshifted << ((0u - rotation) & 31u));
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Multiply-and-shift with rejection of the few low products that would bias the result.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = static_cast<std::uint64_t>(NextUInt()) * span;
    }
    return static_cast<int>(static_cast<std::int64_t>(a) +
                            static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float a, float b) {
    const std::uint32_t step = NextUInt() >> 8u;
    if (step == kFloatSteps) return b;
    const double t = static_cast<double>(step) / kFloatSteps;
    const auto value = static_cast<float>(a + (static_cast<double>(b) - a) * t);
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

// The squared lengths are summed in double: products of two floats are exact there, so the
// result does not depend on whether the compiler fuses multiply and add.
Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const double squared = static_cast<double>(x) * x + static_cast<double>(y) * y;
        if (squared <= 1.0) return {x, y};
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const double squared =
            static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z;
        if (squared <= 1.0) return {x, y, z};
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const double squared = static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y +
                               static_cast<double>(p.z) * p.z;
        // Points too near the centre would give a poorly defined direction.
        if (squared < 1e-6) continue;
        const double length = std::sqrt(squared);
        return {static_cast<float>(p.x / length), static_cast<float>(p.y / length),
                static_cast<float>(p.z / length)};
    }
}

}  // namespace ma
