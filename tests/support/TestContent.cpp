/*
 * Loads the shipped content and builds real scenes from it, or from a bare layout. Both scene
 * helpers register a callback under a build index, have the engine build that index at once, and
 * return what the callback stored.
 */
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/SpawnPointsPreset.h"
#include "menus/PrivacyPolicyWindow.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "scenes/ContentLoader.h"
#include "scenes/SceneList.h"

namespace ma::test {

GameContent LoadShippedContent(Engine& engine) {
    // A scene list that does not load goes on as an empty one, so the check below looks at the
    // content result alone.
    const auto scenes = LoadSceneList(DefaultSceneListFile(), engine.log());
    std::optional<GameContent> content =
        LoadGameContent(engine, MA_CONTENT_DIR, scenes.value_or(std::vector<SceneEntry>{}));
    if (!content) {
        // ADD_FAILURE marks the test as failed without stopping it, so the caller carries on with
        // empty content.
        ADD_FAILURE() << "the shipped content does not load";
        return {};
    }
    return std::move(*content);
}

LocationLayout PlayerOnlyLayout(Engine& engine) {
    LocationLayout layout;
    layout.map = {-20, 20, -20, 20};
    auto& points = engine.assets().Create<SpawnPointsPreset>("test spawn points");
    points._spawnPoints.push_back({{0, 1, 0}, {}});
    layout.spawns = {Placement::RandomPoints, &points};
    return layout;
}

BuiltLocation BuildLocation(Engine& engine, const GameContent& content,
                            const LocationLayout& layout, int buildIndex) {
    // A later load of the index builds it again; only this first build is handed back.
    auto built = std::make_shared<BuiltLocation>();
    // The registry keeps this callback after the function returns, so it shares ownership of the
    // result; a reference to a local would dangle on a later load.
    engine.sceneRegistry().Register(buildIndex, "Location",
                                    [&content, &layout, built](Scene& scene) {
                                        *built = BuildLocationScene(scene, content, layout);
                                    });
    engine.BuildScene(buildIndex);
    return *built;
}

BuiltMenu BuildMenu(Engine& engine, const GameContent& content) {
    for (const auto& scene : engine.scenes()) {
        if (scene->buildIndex() == 0) {
            engine.UnloadScene(*scene);
            // Leaves the loop at once, since unloading may change the scene list being walked.
            break;
        }
    }
    auto built = std::make_shared<BuiltMenu>();
    engine.sceneRegistry().Register(
        0, "Menu", [&content, built](Scene& scene) { *built = BuildMenuScene(scene, content); });
    engine.BuildScene(0);
    return *built;
}

void AcceptPrivacyPolicy(Engine& engine) {
    engine.preferences().SetString(PrivacyPolicyWindow::PRIVACY_POLICY_AGREE_KEY, "True");
}

}  // namespace ma::test
