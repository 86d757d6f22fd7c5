/*
 * Exercises an event channel together with the listeners and raisers attached to scene objects.
 * Listeners note their name in a shared list when called, so a test raises the channel and
 * compares that list with the order it expects. Reactions looked up by listener name let a test
 * enable, disable or raise from inside a running raise, which is where most of the delicate cases
 * lie. A second fixture puts a raiser, listeners with and without a point event, and two argument
 * probes on one object to follow what is passed along.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundations/GameEvent.h"
#include "foundations/GameEventListener.h"
#include "foundations/GameEventRaiser.h"
#include "foundations/Vector3GameEventListener.h"
#include "foundations/Vector3GameEventRaiser.h"
#include "platform/Engine.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

using Names = std::vector<std::string>;

class GameEventTest : public ::testing::Test {
protected:
    GameEventTest() {}

    // A listener on `channel` that records its name when called, then runs its reaction.
    GameEventListener& Listen(const std::string& name, bool enabled = true) {
        // Held until the function returns, so the listener comes up with its channel, its wiring
        // and its enabled state already in place. One created with enabled set to false therefore
        // never registers.
        Engine::LifecycleHold hold(engine);
        SceneObject& object = scene->CreateObject(name);
        auto& listener = object.AddComponent<GameEventListener>();
        listener.GameEvent = &channel;
        listener.EventRaised.Wire(
            [this, name] {
                calls.push_back(name);
                // The reaction is looked up at each call, not captured, so a test can set it after
                // the listener was made. The name is recorded first, which puts it ahead of
                // anything an inner raise adds.
                if (auto it = reactions.find(name); it != reactions.end()) it->second();
            },
            &object);
        listener.SetEnabled(enabled);
        listeners[name] = &listener;
        return listener;
    }
    void ListenAll(const Names& names) {
        for (const std::string& name : names) Listen(name);
    }
    // Gives the names called by one raise, in call order. The list is emptied before and after, so
    // nothing leaks from one raise into the next.
    Names RaiseAndTake() {
        calls.clear();
        channel.Raise({});
        return std::exchange(calls, {});
    }

    test::TestEngine engine;
    CapturingLogSink& logSink = engine.logged();
    // A pointer rather than a reference, because one test unloads the scene and puts a new one in
    // its place for each case.
    Scene* scene = &engine.CreateScene("channels");
    GameEvent& channel = engine.assets().Create<GameEvent>("channel");
    std::map<std::string, GameEventListener*> listeners;
    std::map<std::string, std::function<void()>> reactions;
    Names calls;
};

TEST_F(GameEventTest, CallsLastRegisteredFirstAndHoldsEachListenerOnce) {
    ListenAll({"A", "B", "C"});
    EXPECT_EQ(RaiseAndTake(), (Names{"C", "B", "A"}));

    channel.AddListener(*listeners["B"]);
    EXPECT_EQ(channel.listenerCount(), 3);
    EXPECT_EQ(RaiseAndTake(), (Names{"C", "B", "A"})) << "a second registration changes nothing";

    GameEventListener& never = Listen("never", false);
    channel.RemoveListener(never);
    EXPECT_EQ(RaiseAndTake(), (Names{"C", "B", "A"})) << "removing a stranger changes nothing";

    // Registration order goes from A, B, C to B, C, A; called from the end, that gives A, C, B.
    listeners["A"]->SetEnabled(false);
    listeners["A"]->SetEnabled(true);
    EXPECT_EQ(RaiseAndTake(), (Names{"A", "C", "B"})) << "enabling again registers at the end";

    listeners["C"]->object().Destroy();
    engine.Step(0.02f);
    EXPECT_EQ(RaiseAndTake(), (Names{"A", "B"})) << "a destroyed listener has left";
}

TEST_F(GameEventTest, RemovingFromAnEmptyChannelOrRaisingItDoesNothing) {
    // Created disabled, so the channel is still empty when asked to remove it.
    GameEventListener& idle = Listen("idle", false);
    channel.RemoveListener(idle);
    EXPECT_EQ(channel.listenerCount(), 0);
    EXPECT_EQ(RaiseAndTake(), Names{});
}

TEST_F(GameEventTest, ListenerThatDisablesItselfLeavesTheOthersUndisturbed) {
    ListenAll({"A", "B", "C"});
    // B leaves in the middle of the walk from the end to the front; A must still be reached,
    // neither skipped nor called twice.
    reactions["B"] = [this] { listeners["B"]->SetEnabled(false); };
    EXPECT_EQ(RaiseAndTake(), (Names{"C", "B", "A"}));
    EXPECT_EQ(RaiseAndTake(), (Names{"C", "A"}));
}

TEST_F(GameEventTest, ListenerEnabledDuringARaiseIsFirstCalledByTheNextOne) {
    ListenAll({"A", "B"});
    Listen("late", false);
    // The newcomer registers at the end, a place this raise has already passed, so it waits for
    // the next raise and is then called first.
    reactions["B"] = [this] { listeners["late"]->SetEnabled(true); };
    EXPECT_EQ(RaiseAndTake(), (Names{"B", "A"}));
    EXPECT_EQ(RaiseAndTake(), (Names{"late", "B", "A"}));
}

// A listener that takes out others while it is being called: the ones removed before their
// turn are not called, every other one is called exactly once, and nothing reads past the end.
TEST_F(GameEventTest, ListenerRemovingOthersDuringARaise) {
    struct Case {
        std::string actor;
        Names removes;
        Names firstRaise;
        Names secondRaise;
    };
    // With D removing B and C, the first raise calls E and D, finds B and C gone, and ends with A.
    // With C removing E and D, both have already been called, so all five names appear and just
    // the second raise is shorter.
    const Case cases[] = {
        {"D", {"B"}, {"E", "D", "C", "A"}, {"E", "D", "C", "A"}},
        {"D", {"B", "C"}, {"E", "D", "A"}, {"E", "D", "A"}},
        {"E", {"A", "B", "C"}, {"E", "D"}, {"E", "D"}},
        {"C", {"E", "D"}, {"E", "D", "C", "B", "A"}, {"C", "B", "A"}},
        {"C", {"A", "C", "B"}, {"E", "D", "C"}, {"E", "D"}},
        {"B", {"E", "A", "D"}, {"E", "D", "C", "B"}, {"C", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actor + " removes " + ::testing::PrintToString(c.removes));
        // A fresh scene takes the old listeners off the channel, which itself outlives the cases;
        // otherwise earlier listeners would be called as well.
        engine.UnloadScene(*scene);
        scene = &engine.CreateScene("channels");
        listeners.clear();
        reactions.clear();
        ListenAll({"A", "B", "C", "D", "E"});
        reactions[c.actor] = [this, &c] {
            for (const std::string& name : c.removes) listeners[name]->SetEnabled(false);
            reactions.erase(c.actor);
        };
        EXPECT_EQ(RaiseAndTake(), c.firstRaise);
        EXPECT_EQ(RaiseAndTake(), c.secondRaise);
    }
}

TEST_F(GameEventTest, InnerRaiseRunsToCompletionAndRemovalsReachTheOuterRaise) {
    ListenAll({"A", "B", "C"});
    bool raisedAgain = false;
    reactions["C"] = [&] {
        // Lets C raise again just once; without this the channel would recurse without end.
        if (std::exchange(raisedAgain, true)) return;
        channel.Raise({});
    };
    reactions["B"] = [this] { listeners["A"]->SetEnabled(false); };
    // The outer raise calls C, whose inner raise calls C and B. B disables A, so the inner raise
    // ends there; the outer one goes on to B and finds A gone too.
    EXPECT_EQ(RaiseAndTake(), (Names{"C", "C", "B", "B"}));
}

// Records the address of the arguments it is handed.
struct ArgsProbe : GameEventListener {
    std::vector<const GameEventArgs*> heard;
    void OnEventRaise(const GameEventArgs& args) override { heard.push_back(&args); }
};

class PointChannelTest : public GameEventTest {
protected:
    PointChannelTest() {
        // Every component gets its channel before the hold ends; one that came up without it would
        // log an error and miss the raises.
        Engine::LifecycleHold hold(engine);
        SceneObject& object = scene->CreateObject("points");
        raiser = &object.AddComponent<Vector3GameEventRaiser>();
        raiser->GameEvent = &channel;
        plain = &object.AddComponent<GameEventListener>();
        plain->GameEvent = &channel;
        plain->EventRaised.Wire([this] { calls.push_back("plain"); }, &object);
        point = &object.AddComponent<Vector3GameEventListener>();
        point->GameEvent = &channel;
        // Wired just to be caught: "inherited" must not turn up in the recorded calls.
        point->EventRaised.Wire([this] { calls.push_back("inherited"); }, &object);
        point->Vector3Raised.Wire([this](Vector3 p) { points.push_back(p); }, &object);
        probeA = &object.AddComponent<ArgsProbe>();
        probeA->GameEvent = &channel;
        probeB = &object.AddComponent<ArgsProbe>();
        probeB->GameEvent = &channel;
    }

    Vector3GameEventRaiser* raiser = nullptr;
    GameEventListener* plain = nullptr;
    Vector3GameEventListener* point = nullptr;
    ArgsProbe* probeA = nullptr;
    ArgsProbe* probeB = nullptr;
    std::vector<Vector3> points;
};

TEST_F(PointChannelTest, PointReachesOnlyThePointEventAndEveryListenerGetsTheSameArray) {
    raiser->Raise(Vector3(1, 2, 3));
    EXPECT_EQ(points, (std::vector<Vector3>{{1, 2, 3}}));
    EXPECT_EQ(calls, Names{"plain"}) << "the point listener never invokes its inherited event";
    // Stops here if nothing was heard, since the next line reads the first entry.
    ASSERT_EQ(probeA->heard.size(), 1u);
    EXPECT_EQ(probeA->heard[0], probeB->heard[0]);
}

TEST_F(PointChannelTest, PlainRaiseSharesOneEmptyArrayAndSkipsAPointListenerThatCannotReadIt) {
    // The fixture has already wired one receiver; this adds another at run time, so an empty list
    // of points shows that neither was called.
    point->Vector3Raised.AddListener([this](Vector3 p) { points.push_back(p); });
    raiser->Raise();
    raiser->Raise();
    EXPECT_EQ(calls, (Names{"plain", "plain"})) << "plain listeners hear the inherited Raise()";
    EXPECT_TRUE(points.empty());
    ASSERT_EQ(probeA->heard.size(), 2u);
    EXPECT_EQ(probeA->heard[0], probeA->heard[1]) << "one shared array, none made per raise";
    EXPECT_TRUE(probeA->heard[0]->empty());
    EXPECT_TRUE(logSink.Contains(LogLevel::Error,
                                 "Vector3GameEventListener on 'points' heard a "
                                 "raise without a Vector3 as its first argument"));
}

TEST_F(GameEventTest, PointListenerWithNothingWiredIgnoresAPlainChannel) {
    {
        Engine::LifecycleHold hold(engine);
        auto& point = scene->CreateObject("point").AddComponent<Vector3GameEventListener>();
        point.GameEvent = &channel;
        point.EventRaised.Wire([this] { calls.push_back("inherited"); });
    }
    // Confirms that the listener did register, so the silence that follows is not due to its
    // absence. Having no receiver on its point event, it ignores a raise without a point and logs
    // no error.
    ASSERT_EQ(channel.listenerCount(), 1);
    channel.Raise({});
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(logSink.entries().empty());
}

TEST_F(GameEventTest, ListenerOrRaiserWithoutAChannelLogsInsteadOfFailing) {
    {
        Engine::LifecycleHold hold(engine);
        SceneObject& object = scene->CreateObject("unwired");
        object.AddComponent<GameEventListener>();
        object.AddComponent<Vector3GameEventRaiser>();
    }
    SceneObject& object = *scene->Find("unwired");
    object.GetComponent<Vector3GameEventRaiser>()->Raise(Vector3::one());
    // Takes the listener down while it still has no channel, which must be survived just like
    // coming up without one.
    object.SetActive(false);
    EXPECT_TRUE(logSink.Contains(LogLevel::Error,
                                 "GameEventListener on 'unwired' has no GameEvent to listen to"));
    // The message carries the base raiser's name although the component is the Vector3 one.
    EXPECT_TRUE(logSink.Contains(LogLevel::Error,
                                 "GameEventRaiser on 'unwired' has no GameEvent to raise"));
}

}  // namespace
}  // namespace ma
