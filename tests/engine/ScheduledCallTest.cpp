/*
 * Checks when scheduled calls fall due, how often a repeating call runs within one long frame, and
 * in which order due work runs. Callbacks and routines append to a local list or counter while
 * Step plays a frame of a chosen length, and the test compares the result. Due times lie on a
 * running clock rather than on frame borders, so several can fall inside one step. Callbacks
 * capture test locals by reference, so those must stay alive for as long as the calls may run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

struct Owner : Component {
    std::vector<std::string>* log = nullptr;
    // Both parameters are taken by value: the coroutine keeps its own copies, while a reference to
    // a caller's temporary would dangle after the first wait.
    Routine WaitThenLog(RoutineWait wait, std::string tag) {
        co_await std::move(wait);
        log->push_back(tag);
    }
};

std::vector<int> RunsPerFrame(Engine& engine, Owner& owner, float first, float interval,
                              const std::vector<float>& frames) {
    int runs = 0;
    owner.ScheduleRepeating(first, interval, [&runs] { ++runs; });
    std::vector<int> perFrame;
    for (float frame : frames) {
        // Reset before each step, so every entry holds the runs of that frame alone.
        runs = 0;
        engine.Step(frame);
        perFrame.push_back(runs);
    }
    // The callback refers to the local counter, so it must be gone before this function returns.
    owner.CancelAllScheduled();
    return perFrame;
}

// A repeating call runs as often as it fell due by the end of each frame; an interval of zero
// or less runs once per frame.
TEST(ScheduledCallTest, RepeatingCallsCatchUpWithinTheFrame) {
    struct Case {
        const char* name;
        float first, interval;
        std::vector<float> frames;
        std::vector<int> runs;
        // Zero sets no limit: the 0.5 s frame in the uneven case still yields all five runs.
        float maximumFrame = 0;
    };
    const std::vector<float> fifty(50, 0.02f);
    std::vector<int> twoEach(50, 2);
    // In the uneven case the frames end at 0.04, 0.06, 0.56, 0.57 and 0.6 s. The call is due at
    // 0.05, then from 0.15 to 0.55, then at 0.65, which gives 0, 1, 5, 0, 0. In the capped case
    // the 1 s frame counts as 0.25 s, so 0.1 and 0.2 are due, and the next frame, ending at 0.35,
    // brings 0.3.
    const Case cases[] = {
        {"three due in one long frame", 0.1f, 0.1f, {0.3f, 0.1f}, {3, 1}},
        {"interval shorter than a frame", 0.01f, 0.01f, fifty, twoEach},
        {"uneven frames", 0.05f, 0.1f, {0.04f, 0.02f, 0.5f, 0.01f, 0.03f}, {0, 1, 5, 0, 0}},
        {"interval zero", 0.0f, 0.0f, {0.02f, 0.3f, 0.001f}, {1, 1, 1}},
        {"interval below zero", 0.02f, -1.0f, {0.01f, 0.02f, 0.5f}, {0, 1, 1}},
        {"a capped frame bounds what falls due", 0.1f, 0.1f, {1.0f, 0.1f}, {2, 1}, 0.25f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EngineSettings settings;
        settings.maximumFrameSeconds = test.maximumFrame;
        test::TestEngine engine(settings);
        Owner& owner = engine.CreateScene("s").CreateObject("o").AddComponent<Owner>();
        EXPECT_EQ(RunsPerFrame(engine, owner, test.first, test.interval, test.frames), test.runs);
    }
}

TEST(ScheduledCallTest, CatchUpRunsInDueTimeOrderAndStopsAtOnceWhenCancelled) {
    test::TestEngine engine;
    Owner& owner = engine.CreateScene("s").CreateObject("o").AddComponent<Owner>();
    std::vector<std::string> order;
    ScheduledCallHandle b;
    int aRuns = 0;
    // The callback reads its own handle by reference; that works because it first runs in Step,
    // after the handle has been assigned.
    const ScheduledCallHandle a = owner.ScheduleRepeating(0.1f, 0.1f, [&] {
        order.push_back("a@" + std::to_string(++aRuns));
        if (aRuns == 3) owner.CancelScheduled(a);
    });
    b = owner.ScheduleRepeating(0.15f, 0.15f, [&] { order.push_back("b"); });
    // Runs at 0.05 and cancels itself, so its second due time, 0.1, is skipped although it lies in
    // the same step. It also cancels b before b's first run at 0.15.
    ScheduledCallHandle c = owner.ScheduleRepeating(0.05f, 0.05f, [&] {
        order.push_back("c");
        owner.CancelScheduled(b);
        owner.CancelScheduled(c);
    });
    engine.Step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a@1"}));
    order.clear();
    // The clock stands at 0.1, so the first run is due at 0.15. The step below ends at 1.1, past
    // b's seventh run at 1.05; a stops itself at its third, at 0.3.
    b = owner.ScheduleRepeating(0.05f, 0.15f, [&] { order.push_back("b"); });
    engine.Step(1.0f);
    // Due at 0.15 (b), 0.2 (a), 0.3 (a, then b: same time, a registered first), then b every
    // 0.15 s up to 1.05.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a@2", "a@3", "b", "b", "b", "b", "b", "b"}));
}

// The order of due work within the scheduled-call phase: routines waiting for a frame or a
// condition first, then game-time work by due time (ties: registration order), then real-time
// work.
TEST(ScheduledCallTest, DueWorkRunsInTheDocumentedOrder) {
    test::TestEngine engine;
    Owner& owner = engine.CreateScene("s").CreateObject("o").AddComponent<Owner>();
    std::vector<std::string> order;
    owner.log = &order;
    // The tag is copied into the returned callback because the parameter is gone when the callback
    // runs; the list is shared by reference.
    auto call = [&](std::string tag) { return [&order, tag] { order.push_back(tag); }; };
    owner.Schedule(0.08f, call("game 0.08"));
    // Due before most of the game-time work, yet expected last, since real-time work comes after
    // all of it.
    owner.StartRoutine(owner.WaitThenLog(WaitRealSeconds(0.01f), "real wait 0.01"));
    owner.Schedule(0.03f, call("game 0.03 first"));
    owner.StartRoutine(owner.WaitThenLog(WaitSeconds(0.03f), "game wait 0.03"));
    owner.StartRoutine(owner.WaitThenLog(NextFrame(), "next frame"));
    std::function<bool()> always = [] { return true; };
    owner.StartRoutine(owner.WaitThenLog(WaitUntil(std::move(always)), "condition"));
    owner.ScheduleRepeating(0.03f, 0.04f, call("repeating 0.03/0.07"));
    owner.Schedule(0.0f, call("game 0"));
    engine.Step(0.1f);
    EXPECT_EQ(order,
              (std::vector<std::string>{"next frame", "condition", "game 0", "game 0.03 first",
                                        "game wait 0.03", "repeating 0.03/0.07",
                                        "repeating 0.03/0.07", "game 0.08", "real wait 0.01"}));
}

TEST(ScheduledCallTest, WorkRegisteredDuringTheScheduledPhaseRunsNextFrameAtTheEarliest) {
    test::TestEngine engine;
    Owner& owner = engine.CreateScene("s").CreateObject("o").AddComponent<Owner>();
    std::vector<std::int64_t> frames;
    // Runs in frame 1, at 0.02 s. The call it adds with no delay is already due then, but must
    // wait for frame 2.
    owner.Schedule(0.02f, [&] {
        frames.push_back(engine.time().frameCount());
        owner.Schedule(0.0f, [&] { frames.push_back(engine.time().frameCount()); });
        owner.ScheduleRepeating(0.0f, 0.02f, [&] { frames.push_back(engine.time().frameCount()); });
    });
    engine.Run(0.06f);
    // The repeating call falls due at 0.02 and 0.04 s in frame 2, at 0.06 s in frame 3.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 2, 2, 3}));
}

}  // namespace
}  // namespace ma
