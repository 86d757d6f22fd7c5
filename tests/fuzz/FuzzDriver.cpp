/*
 * Drives one fuzz target: RunFuzz tries the seeds, then mutants until the time is up, and
 * ReplayInput runs a single saved input. Both go through RunOne, which publishes the input in a
 * global and sets an alarm around the call. Faults that a target returns are written by Report.
 * Crashes and hangs never return, so signal handlers save the published input instead, using a
 * path prepared beforehand.
 */
#include "fuzz/FuzzDriver.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutator.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace ma::fuzz {

namespace {

// The input being run and where it goes if the process dies on it; read by signal handlers.
const std::string* gCurrent = nullptr;
// A fixed array filled before the first input, so a handler needs no allocation to know the path;
// an empty first byte means that no path is set.
char gFindingPath[4096] = {};

// Only calls that are safe in a signal handler.
void WriteBytes(int fd, const char* data, std::size_t size) {
    // write may take only part of the data, so the loop goes on from where it stopped; an error or
    // a zero result ends it.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0) return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void WriteText(int fd, const char* text) {
    WriteBytes(fd, text, std::strlen(text));
}

void SaveCurrent() {
    // There is no input between two runs, and no path during a replay, so replaying a crash does
    // not write a finding.
    if (!gCurrent || gFindingPath[0] == 0) return;
    const int fd = ::open(gFindingPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    WriteBytes(fd, gCurrent->data(), gCurrent->size());
    ::close(fd);
    WriteText(2, "fuzz: the input is saved as ");
    WriteText(2, gFindingPath);
    WriteText(2, "\n");
}

// _exit ends the process at once, without destructors or exit handlers that could block on
// whatever hangs. Status 3 tells a hang from the 1 of an ordinary finding.
void OnHang(int) {
    WriteText(2, "fuzz: hang: one input ran past the time limit\n");
    SaveCurrent();
    ::_exit(3);
}

// After saving, the default action is restored and the signal raised again, so the process still
// dies of the signal that struck it and its parent sees the real cause.
void OnFatalSignal(int signal) {
    WriteText(2, "fuzz: crash: a fatal signal\n");
    SaveCurrent();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void InstallHandlers() {
    ::signal(SIGALRM, OnHang);
    ::signal(SIGABRT, OnFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers report faults and memory errors themselves, then call this before dying.
    __sanitizer_set_death_callback(SaveCurrent);
#else
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::signal(signal, OnFatalSignal);
#endif
}

// Runs one input under the hang alarm; the fault, if any.
std::string RunOne(const FuzzTarget& target, const std::string& input, unsigned hangSeconds,
                   bool& loaded) {
    // Set before the alarm starts and cleared after it is cancelled, so a hang always finds its
    // input. The pointer refers to the caller's string, which must live through the run.
    gCurrent = &input;
    ::alarm(hangSeconds);
    const Outcome outcome = target.run(input);
    ::alarm(0);
    gCurrent = nullptr;
    loaded = outcome.loaded;
    return outcome.fault;
}

void SetFindingPath(const std::filesystem::path& path) {
    // snprintf cuts a path that is too long at 4095 bytes and always ends it with a zero.
    std::snprintf(gFindingPath, sizeof gFindingPath, "%s", path.c_str());
}

int Report(const std::string& fault, const std::string& input, const std::filesystem::path& path) {
    std::ofstream(path, std::ios::binary) << input;
    std::cerr << "fuzz: finding: " << fault << "\nfuzz: the input is saved as " << path.string()
              << "\n";
    return 1;
}

}  // namespace

int RunFuzz(const FuzzTarget& target, const FuzzOptions& options) {
    InstallHandlers();
    const auto findingPath = options.findings / ("fuzz-" + target.name + "-finding.json");
    SetFindingPath(findingPath);
    // The clock starts before the seeds, so their runs use up part of options.seconds.
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };

    // The seeds must load: otherwise the checks behind the parser are never reached.
    for (const std::string& seed : target.seeds) {
        bool loaded = false;
        if (const std::string fault = RunOne(target, seed, options.hangSeconds, loaded);
            !fault.empty())
            return Report(fault, seed, findingPath);
        if (!loaded) return Report("a seed input does not load", seed, findingPath);
    }

    // Mutants that still load are kept to mutate further, so later rounds reach deeper checks.
    constexpr std::size_t kMaxPool = 256;
    // Huge inputs are tried, not bred: each later mutant would cost as much again.
    constexpr std::size_t kMaxPooledBytes = 64 * 1024;
    std::vector<std::string> pool = target.seeds;
    // Holds the texts already in the pool, so that a mutant equal to a seed or to an earlier
    // mutant is not added twice.
    std::set<std::string> pooled(pool.begin(), pool.end());
    Mutator mutator(options.seed);
    long runs = 0;
    long loadedRuns = 0;
    // The time is tested only between inputs, so the last one may run past the limit.
    while (elapsed() < options.seconds) {
        const std::string input = mutator.Mutate(pool[mutator.Below(pool.size())], pool);
        bool loaded = false;
        if (const std::string fault = RunOne(target, input, options.hangSeconds, loaded);
            !fault.empty())
            return Report(fault, input, findingPath);
        ++runs;
        if (!loaded) continue;
        ++loadedRuns;
        // insert comes last in the condition: it runs only when count and size allow, so pooled
        // remembers nothing that the pool did not take.
        if (pool.size() < kMaxPool && input.size() < kMaxPooledBytes && pooled.insert(input).second)
            pool.push_back(input);
    }
    std::cout << "fuzz " << target.name << ": " << runs << " inputs in " << elapsed() << " s ("
              << loadedRuns << " loaded, " << pool.size() - target.seeds.size()
              << " kept to mutate further), seed " << options.seed << ", 0 findings\n";
    return 0;
}

int ReplayInput(const FuzzTarget& target, const std::filesystem::path& input) {
    InstallHandlers();
    std::ifstream in(input, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    bool loaded = false;
    // A limit of 0 sets no alarm, so a replay can be stepped through in a debugger for as long as
    // needed.
    const std::string fault = RunOne(target, bytes.str(), 0, loaded);
    std::cout << input.string() << ": " << (loaded ? "loaded" : "refused")
              << (fault.empty() ? "" : "; finding: " + fault) << "\n";
    // Refusing the input counts as a pass; only a fault gives 1.
    return fault.empty() ? 0 : 1;
}

}  // namespace ma::fuzz
