#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "scenes/ContentLoader.h"
#include "scenes/SceneList.h"

namespace ma::test {

GameContent LoadShippedContent(Engine& engine) {
    std::vector<std::string> locations;
    if (const auto scenes = LoadSceneList(DefaultSceneListFile(), engine.log())) {
        for (const SceneEntry& entry : *scenes) {
            if (entry.kind == "location") locations.push_back(entry.name);
        }
    }
    std::optional<GameContent> content = LoadGameContent(engine, MA_CONTENT_DIR, locations);
    if (!content) {
        ADD_FAILURE() << "the shipped content does not load";
        return {};
    }
    return std::move(*content);
}

BuiltLocation BuildLocation(Engine& engine, const GameContent& content,
                            const LocationLayout& layout, int buildIndex) {
    // A later load of the index builds it again; only this first build is handed back.
    auto built = std::make_shared<BuiltLocation>();
    engine.sceneRegistry().Register(buildIndex, "Location",
                                    [&content, &layout, built](Scene& scene) {
                                        *built = BuildLocationScene(scene, content, layout);
                                    });
    engine.BuildScene(buildIndex);
    return *built;
}

BuiltMenu BuildMenu(Engine& engine, const GameContent& content, int locationBuildIndex) {
    for (const auto& scene : engine.scenes()) {
        if (scene->buildIndex() == 0) {
            engine.UnloadScene(*scene);
            break;
        }
    }
    auto built = std::make_shared<BuiltMenu>();
    engine.sceneRegistry().Register(0, "Menu", [&content, locationBuildIndex, built](Scene& scene) {
        *built = BuildMenuScene(scene, content, locationBuildIndex);
    });
    engine.BuildScene(0);
    return *built;
}

}  // namespace ma::test
