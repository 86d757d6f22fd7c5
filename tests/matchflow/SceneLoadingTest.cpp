/*
 * Checks how scene loads replace the running scene and what the loading panel shows meanwhile. The
 * fixture registers four scenes that count their builds, then builds the location, whose builder
 * hands its loader, level manager and panel parts to the tests. A test starts loads, steps the
 * engine until the location is gone, and compares the counts and the list of loaded scenes. The
 * location's raw pointers are usable only while that scene lives, so its end is watched through a
 * Ref.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundations/LoadingProgressView.h"
#include "match/LevelManager.h"
#include "match/LoadingProgressPresenter.h"
#include "match/SceneLoader.h"
#include "platform/Engine.h"
#include "platform/SceneLoadOperation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudBuilder.h"
#include "scenes/LoadingPanel.h"
#include "support/TestEngine.h"

namespace ma::test {
namespace {

// A location scene (build index 1) with a scene loader and its loading panel, a menu (0) and two
// small scenes (2, 3) to switch to. Loads take 0.2 s of real time before they may activate.
class SceneLoadingTest : public ::testing::Test {
protected:
    static constexpr int kMenu = 0;
    static constexpr int kLocation = 1;
    static constexpr int kArena = 2;
    static constexpr int kPark = 3;

    // Settings is static because it runs to initialize the engine, the first member, before the
    // other members exist.
    SceneLoadingTest() : engine(Settings()) {
        RegisterSmallScene(kMenu, "Menu");
        RegisterSmallScene(kArena, "Arena");
        RegisterSmallScene(kPark, "Park");
        // The builder runs in BuildScene below and fills the pointers the tests use. The small
        // scenes set none of them, so after a switch they still hold the old addresses.
        engine.sceneRegistry().Register(kLocation, "Location", [this](Scene& scene) {
            ++builds["Location"];
            loader = &BuildLoadingPanel(scene, BuildCanvas(scene));
            loader->LoadStarted.Wire([this] { ++loadsStarted; }, &loader->object());
            levelManager = &scene.CreateObject("level manager").AddComponent<LevelManager>();
            presenter = loader->object().GetComponent<LoadingProgressPresenter>();
            LoadingProgressView& view = *presenter->_progressView;
            fill = view._progressFillAmount.get();
            // Full before the load, to show that the panel sets it.
            fill->SetFillAmount(1.0f);
            percents = view._percentsField.get();
        });
        engine.BuildScene(kLocation);
        engine.Frames(1);
    }

    static EngineSettings Settings() {
        EngineSettings settings;
        settings.sceneLoadSeconds = 0.2f;
        return settings;
    }
    void RegisterSmallScene(int buildIndex, const std::string& name) {
        engine.sceneRegistry().Register(buildIndex, name, [this, name](Scene& scene) {
            ++builds[name];
            scene.CreateObject(name + " ground");
        });
    }
    // Lists the scenes the engine holds now, so a single name also proves that the earlier scene
    // is gone.
    std::vector<std::string> LoadedScenes() const {
        std::vector<std::string> names;
        for (const auto& scene : engine.scenes()) names.push_back(scene->name());
        return names;
    }
    // Steps until the location scene is gone, at most `maxFrames` frames.
    void RunUntilReplaced(float seconds = 2.0f) {
        // The loader member does not change when its scene is destroyed, but a Ref to it turns
        // false. If the time runs out first, nothing fails here, and the checks after the call
        // have to catch it.
        const Ref<SceneLoader> alive = loader;
        engine.RunUntil([&] { return !alive; }, seconds);
    }

    TestEngine engine;
    std::map<std::string, int> builds;
    int loadsStarted = 0;
    SceneLoader* loader = nullptr;
    LevelManager* levelManager = nullptr;
    LoadingProgressPresenter* presenter = nullptr;
    Image* fill = nullptr;
    Text* percents = nullptr;
};

TEST_F(SceneLoadingTest, PanelFollowsTheLoadUntilTheNewSceneReplacesTheLocation) {
    EXPECT_EQ(loader->Progress(), 0.0f);
    const Ref<SceneObject> panel = presenter->_loadPanel;
    EXPECT_FALSE(panel->activeSelf());

    loader->LoadScene(kArena);
    EXPECT_EQ(loadsStarted, 1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(presenter->isLoading());
    // Sharing ownership keeps the operation readable after the loader and its scene are gone, as
    // the checks at the end need.
    const std::shared_ptr<SceneLoadOperation> load = loader->loadAsyncOperation();
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->allowSceneActivation);

    // Each frame the panel shows the progress the load had reached by the frame before, up to
    // the frame at whose end the new scene replaces the location.
    std::vector<std::string> shown;
    const Ref<SceneLoader> alive = loader;
    int frames = 0;
    while (alive && frames < 50) {
        // Read before the step, because the panel shows during a frame what the load had reached
        // before it.
        const float progress = loader->Progress();
        const Ref<Image> bar = fill;
        const Ref<Text> label = percents;
        engine.Step(0.02f);
        ++frames;
        // The step that activates the new scene also removes the bar and label, so that frame has
        // nothing to compare. Ten frames therefore leave nine shown texts.
        if (!alive) break;
        EXPECT_EQ(bar->fillAmount(), progress) << "frame " << frames;
        // The percentage is cut, not rounded: 0.729 is shown as 72%.
        EXPECT_EQ(label->text(), std::to_string(static_cast<int>(progress * 100.0f)) + "%");
        shown.push_back(label->text());
    }
    EXPECT_EQ(frames, 10) << "0.2 s of loading in frames of 0.02 s";
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown.front(), "0%");
    // stoi stops at the percent sign. The ninth text shows the state after eight of ten frames.
    EXPECT_GE(std::stoi(shown.back()), 70);

    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Arena"});
    EXPECT_TRUE(engine.logged().entries().empty());
}

TEST_F(SceneLoadingTest, EveryLoadSceneCallStartsAndReportsALoad) {
    loader->LoadScene(kArena);
    // The second call neither cancels the first load nor is ignored.
    loader->LoadScene(kPark);
    EXPECT_EQ(loadsStarted, 2);
    RunUntilReplaced();
    // The wait above ends as soon as the location is gone, so a little more time is given for the
    // second load to activate.
    engine.Run(0.1f);
    // The loads activate in the order they were started.
    EXPECT_EQ(builds["Arena"], 1);
    EXPECT_EQ(builds["Park"], 1);
    // Arena was built but then replaced in its turn, which leaves Park alone.
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Park"});
}

TEST_F(SceneLoadingTest, ExitToMenuLoadsTheMenuOnce) {
    levelManager->ExitToMenu();
    const std::shared_ptr<SceneLoadOperation> load = levelManager->levelLoadOperation();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->buildIndex(), kMenu);
    levelManager->ExitToMenu();
    // The same operation after a second call means no new load was started.
    EXPECT_EQ(levelManager->levelLoadOperation(), load);

    RunUntilReplaced();
    // Longer than the 0.2 s a load takes, so a second menu load would have raised the build count
    // to 2.
    engine.Run(0.5f);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(builds["Menu"], 1);
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Menu"});
}

}  // namespace
}  // namespace ma::test
