#pragma once

#include <cstdint>
#include <random>

namespace ma::tools {

// The generator's draws, the same on every platform: the engine of std::mt19937 is fixed by the
// standard, its distributions are not, so the draws are made here.
class GeneratorRandom {
public:
    explicit GeneratorRandom(std::uint32_t seed) : engine_(seed) {}
    // In [low, high).
    double Uniform(double low, double high) {
        return low + (high - low) * (static_cast<double>(engine_()) / 4294967296.0);
    }
    bool Chance(double share) { return Uniform(0.0, 1.0) < share; }
    // In [0, count); 0 when count is 0.
    std::uint32_t Below(std::uint32_t count) {
        return count == 0 ? 0 : static_cast<std::uint32_t>(Uniform(0.0, count));
    }

private:
    std::mt19937 engine_;
};

}  // namespace ma::tools
