#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ma::fuzz {

// What one input did to a loader.
struct Outcome {
    // Accepted (as opposed to refused with a message).
    bool loaded = false;
    // Empty, or what is wrong: a value accepted that the game cannot use (not finite, out of
    // its documented bounds), something stored lost, a message too long to read.
    std::string fault;
};

// One loader under test: the files its mutations start from and how to feed it one input.
struct FuzzTarget {
    std::string name;
    std::vector<std::string> seeds;
    std::function<Outcome(std::string_view input)> run;
};

}  // namespace ma::fuzz
