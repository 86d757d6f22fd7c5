/*
 * Writes arbitrary bytes as a scene list, loads it with LoadSceneList and checks a loaded list
 * against a separate parse of the same input. A refused list passes as long as MessageLengths
 * finds no fault. For a loaded one, Check goes from the count of scenes to their build indexes and
 * kinds, each step relying on the ones before.
 */
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"
#include "scenes/SceneList.h"

namespace ma::fuzz {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// What is wrong with a list that loaded from `input`, if anything.
std::string Check(const std::vector<SceneEntry>& scenes, std::string_view input) {
    json document;
    if (ParseJson(input, document)) return "a list that is not JSON was loaded";
    const json& written = document["scenes"];
    if (scenes.size() != written.size()) return "scenes were dropped or added";
    std::set<std::int64_t> indexes;
    // The set sorts the written indexes and drops repeats: a file with 2, 0, 1 must load as 0, 1,
    // 2.
    for (const json& scene : written) indexes.insert(scene["buildIndex"].get<std::int64_t>());
    if (indexes.size() != scenes.size()) return "two scenes share a build index";
    // Stays within the set, as both sizes were found equal above.
    auto index = indexes.begin();
    for (const SceneEntry& scene : scenes) {
        if (scene.buildIndex != *index++) return "a build index is not the one written";
        // Holds both ways: index 0 must be a menu, and a menu must have index 0.
        if ((scene.kind == "menu") != (scene.buildIndex == 0))
            return "a " + scene.kind + " at build index " + std::to_string(scene.buildIndex);
    }
    return {};
}

Outcome Run(const fs::path& folder, std::string_view input) {
    fs::create_directories(folder);
    const fs::path file = folder / "scenes.json";
    WriteBytes(file, input);
    Log log;
    log.SetConsole(false);
    MessageLengths lengths;
    log.AddSink(&lengths);
    Outcome outcome;
    const auto scenes = LoadSceneList(file, log);
    outcome.loaded = scenes.has_value();
    if (scenes) outcome.fault = Check(*scenes, input);
    if (outcome.fault.empty()) outcome.fault = lengths.Fault();
    return outcome;
}

}  // namespace

FuzzTarget SceneListTarget(const fs::path& scratch) {
    return {
        "scene-list",
        {ReadBytes(DefaultSceneListFile())},
        [folder = scratch / "scene-list"](std::string_view input) { return Run(folder, input); }};
}

}  // namespace ma::fuzz
