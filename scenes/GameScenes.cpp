/*
 * Turns a scene list into registered scene builders. The three entry points form a chain: the
 * first reduces the result to a bool, the second appends scenes.json to the folder, and the last
 * does the work. It loads the list, then the content, and touches the registry once both have
 * succeeded, so a null return leaves it unchanged.
 */
#include "scenes/GameScenes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenes/ContentLoader.h"
#include "scenes/LocationScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneList.h"

namespace ma {

bool RegisterGameScenes(Engine& engine, const std::filesystem::path& contentDir) {
    return RegisterGameScenesWithContent(engine, contentDir) != nullptr;
}

std::shared_ptr<const GameContent> RegisterGameScenesWithContent(
    Engine& engine, const std::filesystem::path& contentDir) {
    return RegisterGameScenesFromList(engine, contentDir / "scenes.json");
}

std::shared_ptr<const GameContent> RegisterGameScenesFromList(
    Engine& engine, const std::filesystem::path& sceneList) {
    // Made absolute first: a bare "scenes.json" has an empty parent path, while its absolute form
    // yields the working folder.
    const std::filesystem::path contentDir = std::filesystem::absolute(sceneList).parent_path();
    const auto scenes = LoadSceneList(sceneList, engine.log());
    if (!scenes) return nullptr;
    const bool hasLocation = std::any_of(scenes->begin(), scenes->end(),
                                         [](const SceneEntry& e) { return e.kind == "location"; });
    if (!hasLocation) {
        engine.log().Error("content: " + sceneList.string() +
                           ": the scene list has no location to play");
        return nullptr;
    }
    auto loaded = LoadGameContent(engine, contentDir, *scenes);
    if (!loaded) return nullptr;
    // Shared by the builders; the assets it points to live as long as the engine.
    auto content = std::make_shared<const GameContent>(std::move(*loaded));
    for (const SceneEntry& entry : *scenes) {
        if (entry.kind == "menu") {
            engine.sceneRegistry().Register(entry.buildIndex, entry.name, [content](Scene& scene) {
                BuildMenuScene(scene, *content);
            });
        } else {
            // Any kind but "menu" is built as a location. The layout pointer leads into the shared
            // content, so the builder captures both: holding the content keeps the layout alive.
            const LocationLayout* layout = &content->locations.at(entry.name);
            engine.sceneRegistry().Register(
                entry.buildIndex, entry.name,
                [content, layout](Scene& scene) { BuildLocationScene(scene, *content, *layout); });
        }
    }
    return content;
}

}  // namespace ma
