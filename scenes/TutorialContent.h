#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ma {

class IntValue;
struct ContentAssets;

// The tutorial's hints in a location played for the tutorial mode (tutorial.json).
struct TutorialContent {
    // Whole seconds one hint stays; owned by the engine's asset store.
    IntValue* hintSeconds = nullptr;
    // The least seconds a kind takes to eat for a bite into it to count as long.
    int longBiteSeconds = 4;
    // The character's turn and slide, and the cloud's growth, in seconds.
    float turnSeconds = 0.2f;
    float moveSeconds = 0.2f;
    float cloudSeconds = 0.2f;
    // One tap of the tap hint, in seconds, and the share of its area it wanders in.
    float tapSeconds = 1.0f;
    float tapArea = 0.5f;
};

// tutorial.json: `hintSeconds`, `longBiteSeconds`, `character` (`turnSeconds`, `moveSeconds`),
// `cloud.scaleSeconds` and `tap` (`seconds`, `area`).
TutorialContent ReadTutorialFile(const nlohmann::json& doc, ContentAssets& assets);

}  // namespace ma
