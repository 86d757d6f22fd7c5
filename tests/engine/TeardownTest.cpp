/*
 * Checks what happens when hooks, calls or routines change or unload the very objects that are
 * being torn down or that own them. Hooked appends each create, enable, disable and destroy to one
 * shared list and can run an extra action inside the last two, so a test can interfere in
 * mid-teardown and then compare the exact sequence. Destruction and scene loading are followed by
 * a Step before the results are read. The list is shared by all tests here, so it has to be
 * cleared before each sequence that is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

std::vector<std::string> calls;

// Logs its teardown calls and runs what a case asks for inside them.
struct Hooked : Component {
    std::string tag = "h";
    std::function<void(Hooked&)> onDisable;
    std::function<void(Hooked&)> onDestroy;
    int frames = 0;
    void OnCreate() override { calls.push_back(tag + ".create"); }
    void OnEnable() override { calls.push_back(tag + ".enable"); }
    void OnFrame() override { ++frames; }
    void OnDisable() override {
        calls.push_back(tag + ".disable");
        // The action is taken out of the field before it is called: it runs at most once, and it
        // stays alive in a temporary even if it brings about the end of this component.
        if (onDisable) std::exchange(onDisable, nullptr)(*this);
    }
    void OnDestroy() override {
        calls.push_back(tag + ".destroy");
        if (onDestroy) std::exchange(onDestroy, nullptr)(*this);
    }
};

// The builder sets the tag right after adding the component. The expected "n.create" relies on
// OnCreate running only once the builder is done; otherwise the default tag would be logged.
Template Tagged(std::string tag) {
    return {tag, [tag](SceneObject& root) { root.AddComponent<Hooked>().tag = tag; }};
}

class TeardownTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    test::TestEngine engine;
    Scene& scene = engine.CreateScene("s");
};

// What is under a dying object when its teardown ends goes with it, each hook once; what its
// hooks moved out lives on.
TEST_F(TeardownTest, TeardownHooksThatChangeChildren) {
    enum class Hook { Disable, Destroy };
    enum class Change { InstantiateUnder, MoveChildToRoot };
    struct Case {
        const char* name;
        Hook hook;
        Change change;
        std::vector<std::string> calls;
        bool childLives;
    };
    // Teardown goes over the tree twice, parent before children: first all disables, then all
    // destroys. A child made in p's disable hook is still caught by the first pass; one made in
    // p's destroy hook has missed it, so its disable comes right before its destroy. A child moved
    // out in the disable hook logs nothing at all, while one moved out in the destroy hook was
    // already disabled and gets enabled again.
    const Case cases[] = {
        {"new child from the disabled hook",
         Hook::Disable,
         Change::InstantiateUnder,
         {"p.disable", "n.create", "n.enable", "c.disable", "n.disable", "p.destroy", "c.destroy",
          "n.destroy"},
         false},
        {"new child from the destroyed hook",
         Hook::Destroy,
         Change::InstantiateUnder,
         {"p.disable", "c.disable", "p.destroy", "n.create", "n.enable", "c.destroy", "n.disable",
          "n.destroy"},
         false},
        {"child moved out from the disabled hook",
         Hook::Disable,
         Change::MoveChildToRoot,
         {"p.disable", "p.destroy"},
         true},
        {"child moved out from the destroyed hook",
         Hook::Destroy,
         Change::MoveChildToRoot,
         {"p.disable", "c.disable", "p.destroy", "c.enable"},
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& parent = engine.Instantiate(Tagged("p"));
        SceneObject& child = engine.Instantiate(Tagged("c"), parent.transform());
        Ref<SceneObject> made;
        std::function<void(Hooked&)> change = [&](Hooked& dying) {
            if (test.change == Change::InstantiateUnder) {
                made = engine.Instantiate(Tagged("n"), dying.transform());
            } else {
                child.transform().SetParent(nullptr);
            }
        };
        Hooked& hooked = *parent.GetComponent<Hooked>();
        (test.hook == Hook::Disable ? hooked.onDisable : hooked.onDestroy) = change;
        // Tells whether the child still exists; the plain reference may be used after the teardown
        // only once this has been checked.
        Ref<SceneObject> childRef(child);
        engine.Step(0.02f);
        // Drops what creation logged, so that only the teardown is compared.
        calls.clear();
        parent.Destroy();
        engine.Step(0.02f);

        EXPECT_EQ(calls, test.calls);
        EXPECT_FALSE(made);
        ASSERT_EQ(static_cast<bool>(childRef), test.childLives);
        // A surviving child must be a full member of the scene: its only root, found by a search,
        // and given exactly one OnFrame per step. It is then destroyed so that the next case
        // starts with an empty scene.
        if (test.childLives) {
            EXPECT_EQ(std::vector<SceneObject*>(scene.roots().begin(), scene.roots().end()),
                      std::vector<SceneObject*>{&child});
            EXPECT_EQ(engine.FindComponent<Hooked>(), child.GetComponent<Hooked>());
            const int before = child.GetComponent<Hooked>()->frames;
            engine.Step(0.02f);
            EXPECT_EQ(child.GetComponent<Hooked>()->frames, before + 1);
            child.Destroy();
            engine.Step(0.02f);
        }
        EXPECT_EQ(scene.objectCount(), 0u);
        calls.clear();
    }
}

// Work that ends its own owner, or the owner's whole scene, from inside: the engine reads
// nothing freed, and the scene's other due work stops at once.
TEST_F(TeardownTest, UnloadingTheSceneFromInsideItsOwnWork) {
    struct Owner : Component {
        std::function<void()> work;
        Routine Loop() {
            co_await NextFrame();
            // A copy: the call may end this component, and its fields with it.
            const std::function<void()> run = work;
            run();
            co_await NextFrame();
        }
    };
    enum class Work { Call, Repeating, Routine, DestroyedHook };
    for (Work kind : {Work::Call, Work::Repeating, Work::Routine, Work::DestroyedHook}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Scene& doomed = engine.CreateScene("doomed");
        Owner& owner = doomed.CreateObject("owner").AddComponent<Owner>();
        Owner& other = doomed.CreateObject("other").AddComponent<Owner>();
        bool unloaded = false;
        int ranAfter = 0;
        // Adds one only if it runs once the scene has been unloaded; runs before that add zero and
        // are allowed.
        other.work = [&] { ranAfter += unloaded; };
        // Due at 0.05, later than the owner's call at 0.01 but inside the same 0.1 s step, so it
        // would still run if the unload did not stop it.
        other.Schedule(0.05f, other.work);
        other.StartRoutine(other.Loop());
        owner.work = [&] {
            engine.UnloadScene(doomed);
            unloaded = true;
        };
        switch (kind) {
            case Work::Call:
                owner.Schedule(0.01f, owner.work);
                break;
            case Work::Repeating:
                owner.ScheduleRepeating(0.01f, 0.01f, owner.work);
                break;
            case Work::Routine:
                owner.StartRoutine(owner.Loop());
                break;
            case Work::DestroyedHook:
                // The hook holds its own copy of the work, since the Owner component that has the
                // original is being destroyed with the same object.
                owner.object().AddComponent<Hooked>().onDestroy = [work = owner.work](Hooked&) {
                    work();
                };
                owner.object().Destroy();
                break;
        }
        engine.Step(0.1f);
        EXPECT_TRUE(unloaded);
        EXPECT_EQ(ranAfter, 0);
        // Only the fixture's own scene is left.
        EXPECT_EQ(engine.scenes().size(), 1u);
        // Time for any leftover call or routine to show itself before the scheduler's counts are
        // read.
        engine.Run(0.2f);
        EXPECT_EQ(engine.scheduler().activeCallCount(), 0u);
        EXPECT_EQ(engine.scheduler().activeRoutineCount(), 0u);
    }
}

TEST(SceneUnloadTest, ObjectsMadeWhileTheirSceneUnloadsGoWithIt) {
    // This test does not use the fixture, so nothing else empties the shared list for it.
    calls.clear();
    test::TestEngine engine;
    engine.sceneRegistry().Register(
        1, "Level", [](Scene& s) { s.CreateObject("o").AddComponent<Hooked>().tag = "o"; });
    engine.sceneRegistry().Register(2, "Next", [](Scene&) {});
    for (bool fromDisable : {true, false}) {
        SCOPED_TRACE(fromDisable ? "from the disabled hook" : "from the destroyed hook");
        Scene& level = engine.BuildScene(1);
        Ref<SceneObject> late;
        // The action is set on the built level before the load, so it fires while the level is
        // being torn down to make way for the next scene.
        Hooked& hooked = *level.FindComponent<Hooked>();
        (fromDisable ? hooked.onDisable : hooked.onDestroy) = [&](Hooked&) {
            // No parent is given, so the new object is not under the dying one; it still has to go
            // with the level, with one disable and one destroy, and not turn up in the next scene.
            late = engine.Instantiate(Tagged("late"));
        };
        calls.clear();
        engine.LoadScene(2);
        engine.Step(0.02f);
        EXPECT_FALSE(late);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "late.disable"), 1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "late.destroy"), 1);
        ASSERT_EQ(engine.scenes().size(), 1u);
        EXPECT_EQ(engine.scenes()[0]->name(), "Next");
        // Leaves no scene behind, so the count of one also holds in the second round.
        engine.UnloadScene(*engine.scenes()[0]);
    }
}

}  // namespace
}  // namespace ma
