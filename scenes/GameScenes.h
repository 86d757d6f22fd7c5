#pragma once

#include <filesystem>
#include <memory>

namespace ma {

class Engine;
struct GameContent;

// Loads the content and registers every scene of the scene list with the builder of its kind.
// False, with every fault logged and nothing registered, when the content is bad.
bool RegisterGameScenes(Engine& engine, const std::filesystem::path& contentDir);

// The same, handing back the loaded content (null on a fault) for callers that watch a match.
std::shared_ptr<const GameContent> RegisterGameScenesWithContent(
    Engine& engine, const std::filesystem::path& contentDir);

// The same for the scenes of the list `sceneList`, with the content read from the list's folder.
std::shared_ptr<const GameContent> RegisterGameScenesFromList(
    Engine& engine, const std::filesystem::path& sceneList);

}  // namespace ma
