#pragma once

#include <cstdint>

namespace ma {

struct Vector2;
struct Vector3;

// The game's random source. The generator is PCG32 (XSH RR) and every mapping to ranges is our
// own integer and IEEE arithmetic, so a seed gives the same draws on every platform and compiler;
// the standard library's distributions are implementation-defined and are not used.
class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;

    Random() : Random(kDefaultSeed) {}
    explicit Random(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // The raw 32-bit draw every other draw is made of.
    std::uint32_t NextUInt();

    // Uniform in [a, b), without modulo bias; when b <= a the range is empty and a is returned
    // without consuming a draw.
    int Range(int a, int b);

    // Uniform over 2^24 evenly spaced steps from a to b, both ends included and reached exactly.
    // With a > b the result still lies between them.
    float Range(float a, float b);

    // Range(0, 1): both 0 and 1 can come out.
    float Value();

    // Uniform in the disc / ball of radius 1 (boundary included), by rejection from the square /
    // cube, which avoids trigonometry whose last bits differ between math libraries.
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    // Uniform on the sphere of radius 1.
    Vector3 OnUnitSphere();

private:
    std::uint64_t state_ = 0;
};

}  // namespace ma
