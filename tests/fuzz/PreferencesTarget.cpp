/*
 * Writes arbitrary bytes as a preferences file, has Preferences load it and judges the result. The
 * file still being in place after construction counts as loaded, its absence as refused. A loaded
 * store is compared with a separate parse of the same input, then changed and read again by a
 * second store to test saving. A refused input must survive unchanged in a renamed copy. The first
 * fault found is the one reported, with the log's message lengths checked last.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace ma::fuzz {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Compares bits, so 0.0 and -0.0 differ here although == takes them as equal.
bool SameFloat(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// What differs between the store and the values of the document it loaded, if anything.
std::string Compare(const Preferences& prefs, const json& document) {
    for (const auto& [key, entry] : document["values"].items()) {
        const auto typed = entry.begin();
        const std::string& type = typed.key();
        const json& value = typed.value();
        bool same = false;
        if (type == "int") {
            // A missing key would give back 7 and then 8, so it cannot pass even when the file
            // holds one of those numbers.
            same = prefs.GetInt(key, 7) == value.get<std::int64_t>() &&
                   prefs.GetInt(key, 8) == value.get<std::int64_t>();
        } else if (type == "float") {
            const float loaded = prefs.GetFloat(key, NAN);
            if (!std::isfinite(loaded))
                return "the float of a key loaded as " + std::to_string(loaded);
            same = SameFloat(loaded, static_cast<float>(value.get<double>()));
        } else {
            same = prefs.GetString(key, "\x01") == value.get<std::string>();
        }
        if (!same) return "a " + type + " value is not the one the file holds";
    }
    return {};
}

Outcome Run(const fs::path& folder, std::string_view input) {
    std::error_code error;
    // A copy set aside by an earlier run of the same input would otherwise pass for this run's.
    fs::remove_all(folder, error);
    fs::create_directories(folder);
    const fs::path file = folder / "preferences.json";
    WriteBytes(file, input);
    Log log;
    log.SetConsole(false);
    MessageLengths lengths;
    log.AddSink(&lengths);

    Outcome outcome;
    Preferences prefs(log, file);
    outcome.loaded = fs::exists(file);
    if (!outcome.loaded) {
        // Refused: the file must be kept aside as it was.
        bool kept = false;
        for (const auto& entry : fs::directory_iterator(folder))
            kept |= entry.path().filename().string().starts_with("preferences.json.damaged-") &&
                    ReadBytes(entry.path()) == input;
        if (!kept) outcome.fault = "a refused file was not kept aside byte for byte";
    } else {
        json document;
        if (ParseJson(input, document)) {
            outcome.fault = "a file that is not JSON was loaded";
        } else if (outcome.fault = Compare(prefs, document); outcome.fault.empty()) {
            // Saved back and read again, nothing may change.
            prefs.SetInt("fuzz probe", 1);
            // The first store is still alive here, so to pass, the change must have reached the
            // file before any destructor ran.
            const Preferences reread(log, file);
            outcome.fault = Compare(reread, document);
            if (outcome.fault.empty() && reread.GetInt("fuzz probe") != 1)
                outcome.fault = "a change was not saved";
        }
    }
    if (outcome.fault.empty()) outcome.fault = lengths.Fault();
    return outcome;
}

}  // namespace

FuzzTarget PreferencesTarget(const fs::path& scratch) {
    return {
        "preferences", ReadSeeds(MA_FUZZ_SEED_DIR, "preferences-"),
        [folder = scratch / "preferences"](std::string_view input) { return Run(folder, input); }};
}

}  // namespace ma::fuzz
