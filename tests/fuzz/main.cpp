/*
 * Runs one named fuzz target, or replays a single input file through it. The targets are built
 * first, because the usage text lists their names. Options are then filled from the environment
 * and after that from the command line, so a flag overrides a variable. A malformed option or an
 * unknown target ends in the usage text and exit status 2.
 */
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzDriver.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"

// fuzz_loaders TARGET [--seconds S] [--seed N] [--replay FILE]
// The time and seed may also come from MA_FUZZ_SECONDS and MA_FUZZ_SEED (CI sets the time).
namespace {

template <typename Number>
bool Read(std::string_view text, Number& value) {
    // The whole text must be a number in range: "12s" stops at the s and is refused, as is an
    // empty text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int Usage(const std::vector<ma::fuzz::FuzzTarget>& targets) {
    std::cerr << "usage: fuzz_loaders TARGET [--seconds S] [--seed N] [--replay FILE]\ntargets:";
    for (const auto& target : targets) std::cerr << " " << target.name;
    std::cerr << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    ma::fuzz::ScratchFolder scratch;
    if (scratch.path().empty()) {
        std::cerr << "fuzz: cannot make a scratch folder\n";
        return 2;
    }
    std::vector<ma::fuzz::FuzzTarget> targets = ma::fuzz::ContentTargets(scratch.path());
    targets.push_back(ma::fuzz::PreferencesTarget(scratch.path()));
    targets.push_back(ma::fuzz::SceneListTarget(scratch.path()));
    ma::fuzz::FuzzOptions options;
    // A variable that is set but empty counts as unset and leaves the default.
    if (const char* seconds = std::getenv("MA_FUZZ_SECONDS"); seconds && *seconds)
        if (!Read(seconds, options.seconds)) return Usage(targets);
    if (const char* seed = std::getenv("MA_FUZZ_SEED"); seed && *seed)
        if (!Read(seed, options.seed)) return Usage(targets);
    if (argc < 2) return Usage(targets);
    const std::string_view name = argv[1];
    std::string replay;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const std::string_view value = argv[i + 1];
        const bool ok = flag == "--seconds"  ? Read(value, options.seconds)
                        : flag == "--seed"   ? Read(value, options.seed)
                        : flag == "--replay" ? (replay = value, true)
                                             : false;
        if (!ok) return Usage(targets);
    }
    // With a target and complete pairs argc is even, as in 4 for one flag and its value; an odd
    // count means a last flag without a value, which the loop did not reach.
    if (argc % 2 != 0) return Usage(targets);
    for (const auto& target : targets) {
        if (target.name != name) continue;
        return replay.empty() ? ma::fuzz::RunFuzz(target, options)
                              : ma::fuzz::ReplayInput(target, replay);
    }
    return Usage(targets);
}
