#pragma once

#include <cstdint>
#include <filesystem>

namespace ma::fuzz {

struct FuzzTarget;

struct FuzzOptions {
    // Time the mutation loop runs, in seconds of the wall clock.
    double seconds = 1.0;
    std::uint64_t seed = 20261224;
    // An input that takes longer is a hang.
    unsigned hangSeconds = 10;
    // Where an input that failed is written.
    std::filesystem::path findings = ".";
};

// Runs every seed, then mutants of the seeds and of mutants that loaded, until the time is up.
// 0 when nothing failed; otherwise the failing input is written to the findings folder and the
// result is 1. A crash, a sanitizer report or a hang ends the process, after writing the input.
int RunFuzz(const FuzzTarget& target, const FuzzOptions& options);

// Runs one input of a file, as a finding is replayed; 0 when it passes.
int ReplayInput(const FuzzTarget& target, const std::filesystem::path& input);

}  // namespace ma::fuzz
