#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ma::fuzz {

// A seeded source of mutations of JSON files: bit flips, inserted and deleted bytes, splices of
// other inputs, numbers and texts swapped for ones at and beyond the edges of their types,
// repeated pieces and deep nesting. The same seed gives the same mutations on every machine.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : state_(seed) {}

    // `input` changed by one to four mutations; `others` are the inputs splices take from.
    std::string Mutate(std::string input, const std::vector<std::string>& others);

    std::uint64_t Next();
    // Uniform in [0, bound); bound > 0.
    std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(Next() % bound); }

private:
    void FlipBit(std::string& s);
    void InsertBytes(std::string& s);
    void DeleteBytes(std::string& s);
    void Splice(std::string& s, const std::vector<std::string>& others);
    void SwapNumber(std::string& s);
    void SwapText(std::string& s, const std::vector<std::string>& others);
    void Repeat(std::string& s);
    void Nest(std::string& s);

    std::uint64_t state_;
};

}  // namespace ma::fuzz
