/*
 * Pins down the order of the engine's calls to components, from creation to destruction, together
 * with object lookup, scene loading and stopped time. Probe components append each call, with
 * their tag, to the shared `calls` list, which the tests compare as a whole, so an extra or
 * missing call fails as well as a misplaced one. Where only later calls matter, a test steps once
 * and clears the list first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace ma {
namespace {

// Shared by all probes and not tied to a test's life, so SetUp has to empty it. It also outlives
// the fixture's engine, should a probe be called while that is torn down.
std::vector<std::string> calls;

struct Probe : Component {
    std::string tag = "p";
    void OnCreate() override { calls.push_back(tag + ".create"); }
    void OnEnable() override { calls.push_back(tag + ".enable"); }
    void OnFirstFrame() override { calls.push_back(tag + ".first"); }
    void OnFrame() override { calls.push_back(tag + ".frame"); }
    void OnAfterFrame() override { calls.push_back(tag + ".after"); }
    void OnPhysicsStep() override { calls.push_back(tag + ".physics"); }
    void OnDisable() override { calls.push_back(tag + ".disable"); }
    void OnDestroy() override { calls.push_back(tag + ".destroy"); }
};

struct Idle : Component {};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Engine engine;
};

TEST_F(LifecycleTest, SceneBuildCreatesAndEnablesEverythingBeforeAnyFirstFrame) {
    engine.sceneRegistry().Register(1, "Test", [](Scene& scene) {
        SceneObject& a = scene.CreateObject("a");
        // The tag is set after AddComponent returns, yet the log reads "a.create": OnCreate waits
        // until the builder has finished, so what a builder sets is in place by then.
        a.AddComponent<Probe>().tag = "a";
        SceneObject& b = scene.CreateObject("b", &a);
        b.AddComponent<Probe>().tag = "b";
    });
    engine.BuildScene(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable"}));
    calls.clear();
    engine.Step(0.02f);
    // Each phase runs over all objects before the next begins, parent before child here. The 0.02
    // s frame holds one physics step, which comes before OnFrame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.first", "b.first", "a.physics", "b.physics",
                                               "a.frame", "b.frame", "a.after", "b.after"}));
}

TEST_F(LifecycleTest, ActivationDrivesEnableDisableAndCreationHappensOnce) {
    Scene& scene = engine.CreateScene("s");
    SceneObject& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    SceneObject& child = scene.CreateObject("child", &parent);
    // The child is active itself; the inactive parent alone holds its creation back.
    child.AddComponent<Probe>().tag = "c";
    EXPECT_TRUE(calls.empty()) << "no creation while inactive in the hierarchy";
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    // Two activations give two enables but a single create.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.create", "c.enable", "c.disable", "c.enable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledAndGetsNoFrames) {
    Scene& scene = engine.CreateScene("s");
    SceneObject& o = scene.CreateObject("o");
    Probe* p;
    {
        // The hold puts off lifecycle calls until the scope ends. This leaves time to disable the
        // component before OnEnable would be due.
        Engine::LifecycleHold hold(engine);
        p = &o.AddComponent<Probe>();
        p->SetEnabled(false);
    }
    engine.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.create"}));
    p->SetEnabled(true);
    engine.Step(0.02f);
    // The first frame callback was not lost while the component was disabled: it comes in the
    // first step after enabling, ahead of physics.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.create", "p.enable", "p.first", "p.physics",
                                               "p.frame", "p.after"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoMissing) {
    Scene& scene = engine.CreateScene("s");
    SceneObject& o = scene.CreateObject("o");
    Probe& p = o.AddComponent<Probe>();
    scene.CreateObject("child", &o).AddComponent<Idle>();
    Ref<SceneObject> objectRef(o);
    Ref<Probe> probeRef(p);
    // Gets create, enable and the first frame callback out of the way, so the list below holds
    // only what follows Destroy.
    engine.Step(0.02f);
    calls.clear();
    o.Destroy();
    EXPECT_TRUE(objectRef) << "still there until the end of the frame";
    engine.Step(0.02f);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    // The child was never destroyed by name; it goes with its parent.
    EXPECT_EQ(scene.objectCount(), 0u);
    // A destroyed object still gets its whole last frame, then is disabled before it is destroyed.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.physics", "p.frame", "p.after", "p.disable",
                                               "p.destroy"}));
}

TEST_F(LifecycleTest, InstantiateCallsCreationAndEnableBeforeReturning) {
    engine.CreateScene("s");
    // The recipe fills a root it is handed and makes the part in the active scene, so a scene must
    // exist before Instantiate is called.
    Template recipe{"thing", [](SceneObject& root) {
                        root.AddComponent<Probe>().tag = "t";
                        root.engine().activeScene().CreateObject("part", &root);
                    }};
    SceneObject& made = engine.Instantiate(recipe, {1, 2, 3});
    // As in a scene build, the tag set in the recipe is already there when OnCreate runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"t.create", "t.enable"}));
    EXPECT_EQ(made.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(made.transform().childCount(), 1);
}

TEST_F(LifecycleTest, LookupOnObjectChildrenAndScenes) {
    Scene& scene = engine.CreateScene("s");
    SceneObject& root = scene.CreateObject("root");
    SceneObject& hidden = scene.CreateObject("hidden", &root);
    hidden.SetActive(false);
    Probe& hiddenProbe = hidden.AddComponent<Probe>();
    SceneObject& visible = scene.CreateObject("visible", &root);
    Probe& visibleProbe = visible.AddComponent<Probe>();
    // GetComponent looks at the object itself and not below it.
    EXPECT_EQ(root.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &visibleProbe);
    // With `true` the search also enters inactive objects, and the hidden child comes first as it
    // was created first. Without it that child is passed over, as above.
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &hiddenProbe);
    EXPECT_EQ(root.GetComponentsInChildren<Component>(true).size(), 2u);
    EXPECT_EQ(engine.FindComponent<Probe>(), &visibleProbe);
    EXPECT_EQ(engine.FindComponents<Probe>(true).size(), 2u);
    // The search upwards begins with the object itself.
    EXPECT_EQ(visible.GetComponentInParent<Probe>(), &visibleProbe);
    EXPECT_EQ(scene.Find("root/visible"), &visible);
}

TEST_F(LifecycleTest, SceneLoadReplacesSceneAndPersistentObjectsSurvive) {
    engine.sceneRegistry().Register(0, "Menu", [](Scene& s) { s.CreateObject("menu"); });
    engine.sceneRegistry().Register(1, "Location", [](Scene& s) { s.CreateObject("location"); });
    engine.BuildScene(0);
    SceneObject& keeper = engine.activeScene().CreateObject("keeper");
    engine.KeepAcrossLoads(keeper);
    Ref<SceneObject> keeperRef(keeper);
    engine.LoadScene(1);
    engine.Step(0.02f);
    // The kept object lives on without adding a second entry to scenes().
    ASSERT_EQ(engine.scenes().size(), 1u);
    EXPECT_EQ(engine.scenes()[0]->name(), "Location");
    EXPECT_NE(engine.scenes()[0]->Find("location"), nullptr);
    EXPECT_TRUE(keeperRef);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsPhysicsAndScaledTime) {
    engine.CreateScene("s").CreateObject("o").AddComponent<Probe>();
    engine.Step(0.02f);
    engine.time().SetTimeScale(0);
    calls.clear();
    engine.Step(0.02f);
    // Frames go on at time scale 0; only the physics step falls away.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.frame", "p.after"}));
    // Game time stands at the 0.02 s of the first step, while unscaled time has counted both.
    EXPECT_FLOAT_EQ(engine.time().time(), 0.02f);
    EXPECT_FLOAT_EQ(engine.time().unscaledTime(), 0.04f);
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.0f);
}

}  // namespace
}  // namespace ma

namespace ma {
namespace {

TEST(SceneLoadTest, AsyncLoadReportsProgressAndReplacesTheSceneAtAFrameBoundary) {
    EngineSettings settings;
    settings.sceneLoadSeconds = 0.1f;
    Engine engine(settings);
    engine.sceneRegistry().Register(0, "Menu", [](Scene& s) { s.CreateObject("menu"); });
    engine.sceneRegistry().Register(2, "Location", [](Scene& s) { s.CreateObject("location"); });
    engine.BuildScene(0);
    const auto load = engine.LoadSceneAsync(2);
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);
    engine.Step(0.05f);
    // Loading fills the first 0.9 of the progress and activation the rest: 0.05 s of the 0.1 s is
    // half, and half of 0.9 is 0.45.
    EXPECT_FLOAT_EQ(load->progress(), 0.45f);
    EXPECT_EQ(engine.scenes()[0]->name(), "Menu");
    load->allowSceneActivation = false;
    engine.Run(0.2f);
    // By now 0.25 s have passed, well over the loading time, but the load waits at 0.9 until
    // activation is allowed.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    load->allowSceneActivation = true;
    // Allowing activation changes the scene in the next step, not in the assignment.
    engine.Step(0.02f);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    ASSERT_EQ(engine.scenes().size(), 1u);
    EXPECT_EQ(engine.scenes()[0]->buildIndex(), 2);
}

}  // namespace
}  // namespace ma
