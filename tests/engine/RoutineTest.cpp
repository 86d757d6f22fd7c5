/*
 * Checks on which exact frames a component's coroutines and scheduled calls run, and what ends
 * them. Runner's routines log a label with the frame number after each wait, or bump a counter
 * through a pointer, so tests can compare whole histories. Run advances the fixture's engine in
 * frames of 0.02 s, which is what turns every wait into a predictable frame number. StartRoutine
 * itself runs the body up to its first wait; the rest happens inside later Run calls, so locals
 * passed to a routine by pointer must outlive those calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

struct Runner : Component {
    std::vector<std::string> log;
    // Each log line follows one kind of wait. Awaiting Inner makes this routine stand still until
    // Inner ends, then go on in that same frame, so "inner" and "end" carry the same number.
    Routine Waits() {
        log.push_back("start@" + std::to_string(engine().time().frameCount()));
        co_await WaitSeconds(1.0f);
        log.push_back("game@" + std::to_string(engine().time().frameCount()));
        co_await WaitRealSeconds(0.1f);
        log.push_back("real@" + std::to_string(engine().time().frameCount()));
        co_await NextFrame();
        log.push_back("next@" + std::to_string(engine().time().frameCount()));
        co_await Inner();
        log.push_back("end@" + std::to_string(engine().time().frameCount()));
    }
    Routine Inner() {
        co_await NextFrame();
        log.push_back("inner@" + std::to_string(engine().time().frameCount()));
    }
    // The predicate copies the pointer, not the value, so a change the test makes between two runs
    // is seen at the next check.
    Routine Until(const bool* flag) {
        std::function<bool()> holds = [flag] { return *flag; };
        co_await WaitUntil(std::move(holds));
        log.push_back("until@" + std::to_string(engine().time().frameCount()));
    }
    // Counts before it waits: the start itself adds one, then each frame it is resumed in adds
    // another. It never returns, so it ends only when something stops it.
    Routine Forever(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame();
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    // Declared after engine because members are initialised in order and this one is made from the
    // engine.
    Runner& runner = engine.CreateScene("s").CreateObject("o").AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndResumesOnExactFrames) {
    runner.StartRoutine(runner.Waits());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"start@0"}));
    // 1 s is 50 frames, 0.1 s of real time 5 more, then one frame for NextFrame and one for the
    // wait in Inner: 50, 55, 56, 57. The run covers 60 frames, enough for all of them.
    engine.Run(1.2f);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"start@0", "game@50", "real@55", "next@56",
                                                    "inner@57", "end@57"}));
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstFrameItsConditionHolds) {
    bool flag = false;
    runner.StartRoutine(runner.Until(&flag));
    engine.Run(0.04f);
    EXPECT_TRUE(runner.log.empty());
    // Two frames have passed with the flag down, so frame 3 is the first that can see it raised.
    flag = true;
    engine.Run(0.04f);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"until@3"}));
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealWaitGoesOn) {
    struct Both : Component {
        int game = 0, real = 0;
        Routine Game() {
            co_await WaitSeconds(0.5f);
            ++game;
        }
        Routine Real() {
            co_await WaitRealSeconds(0.5f);
            ++real;
        }
    };
    Both& both = runner.object().AddComponent<Both>();
    both.StartRoutine(both.Game());
    both.StartRoutine(both.Real());
    engine.time().SetTimeScale(0);
    engine.Run(1.0f);
    EXPECT_EQ(both.game, 0);
    EXPECT_EQ(both.real, 1);
    engine.time().SetTimeScale(1);
    // No game time went by at scale zero, so the whole 0.5 s wait is still ahead and this run just
    // covers it.
    engine.Run(0.5f);
    EXPECT_EQ(both.game, 1);
}

TEST_F(RoutineTest, EndsWhenObjectLeavesActiveHierarchyOrByHandleButNotOnDisable) {
    int count = 0;
    RoutineHandle h = runner.StartRoutine(runner.Forever(&count));
    // One count from the start and five from the frames of 0.1 s make 6; the next five, with the
    // component disabled, make 11.
    engine.Run(0.1f);
    EXPECT_EQ(count, 6);
    runner.SetEnabled(false);
    engine.Run(0.1f);
    EXPECT_EQ(count, 11) << "disabling the component alone keeps it running";
    runner.SetEnabled(true);
    runner.object().SetActive(false);
    EXPECT_FALSE(runner.IsRunning(h));
    // Activating the object again does not bring the routine back: the count stays at 11 until a
    // new one is started.
    runner.object().SetActive(true);
    engine.Run(0.1f);
    EXPECT_EQ(count, 11);
    h = runner.StartRoutine(runner.Forever(&count));
    // The new routine has counted once, to 12, before it is stopped, and no frame adds to that.
    runner.StopRoutine(h);
    engine.Run(0.1f);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(engine.scheduler().activeRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineEndsWithItsComponentsDestruction) {
    int count = 0;
    runner.StartRoutine(runner.Forever(&count));
    // The destruction takes effect during the next frame, not here, so the routine is resumed once
    // more: 1 from the start plus 1 makes 2.
    runner.object().Destroy();
    engine.Run(0.1f);
    EXPECT_EQ(count, 2) << "runs in the frame of the destroy, then never again";
    EXPECT_EQ(engine.scheduler().activeRoutineCount(), 0u);
}

TEST_F(RoutineTest, ScheduledCallsSurviveDisableAndRepeatOnExactInterval) {
    std::vector<std::int64_t> frames;
    // Due at 0.1, 0.3 and 0.5 s, which are frames 5, 15 and 25 of the 30 run below.
    runner.ScheduleRepeating(0.1f, 0.2f, [&] { frames.push_back(engine.time().frameCount()); });
    int once = 0;
    ScheduledCallHandle cancelled = runner.Schedule(0.1f, [&] { ++once; });
    runner.Schedule(0.1f, [&] { ++once; });
    runner.CancelScheduled(cancelled);
    // Unlike a routine, a scheduled call keeps going while its object is inactive.
    runner.object().SetActive(false);
    engine.Run(0.6f);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{5, 15, 25}));
    EXPECT_EQ(once, 1);
    runner.CancelAllScheduled();
    engine.Run(0.6f);
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(RoutineTest, StartsOnlyWhileItsObjectIsActiveAndItIsNotBeingDestroyed) {
    int count = 0;
    runner.SetEnabled(false);
    EXPECT_TRUE(runner.IsRunning(runner.StartRoutine(runner.Forever(&count))))
        << "a disabled component on an active object may start one";
    EXPECT_EQ(count, 1);
    runner.StopAllRoutines();
    runner.SetEnabled(true);
    runner.object().SetActive(false);
    // A refused start gives an empty handle and runs none of the body, so the count stays at 1.
    EXPECT_FALSE(runner.StartRoutine(runner.Forever(&count)));
    runner.object().SetActive(true);
    runner.Destroy();
    EXPECT_FALSE(runner.StartRoutine(runner.Forever(&count)));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(engine.scheduler().activeRoutineCount(), 0u);
}

// A one-frame wait resumes in the next frame, whichever phase of the frame asked for it.
TEST(RoutineFrameTest, OneFrameWaitResumesInTheNextFrameFromEveryPhase) {
    enum class Phase { FirstFrame, PhysicsStep, Frame, ScheduledCall, AfterFrame };
    struct Starter : Component {
        Phase phase = Phase::Frame;
        std::int64_t startedAt = -1, resumedAt = -1;
        Routine Wait() {
            startedAt = time().frameCount();
            co_await NextFrame();
            resumedAt = time().frameCount();
        }
        void StartIn(Phase now) {
            // The startedAt check keeps hooks that run every frame from starting a second routine
            // and overwriting the first one's numbers.
            if (phase == now && startedAt < 0) StartRoutine(Wait());
        }
        void OnFirstFrame() override { StartIn(Phase::FirstFrame); }
        void OnPhysicsStep() override { StartIn(Phase::PhysicsStep); }
        void OnFrame() override { StartIn(Phase::Frame); }
        void OnAfterFrame() override { StartIn(Phase::AfterFrame); }
    };
    for (Phase phase : {Phase::FirstFrame, Phase::PhysicsStep, Phase::Frame, Phase::ScheduledCall,
                        Phase::AfterFrame}) {
        SCOPED_TRACE(static_cast<int>(phase));
        test::TestEngine engine;
        Starter& starter = engine.CreateScene("s").CreateObject("o").AddComponent<Starter>();
        starter.phase = phase;
        // This phase has no hook of its own, so a call with no delay stands in for it. The other
        // phases ignore it through the check in StartIn.
        starter.Schedule(0.0f, [&] { starter.StartIn(Phase::ScheduledCall); });
        engine.Run(0.1f);
        EXPECT_EQ(starter.startedAt, 1);
        EXPECT_EQ(starter.resumedAt, 2);
    }
}

}  // namespace
}  // namespace ma
