/*
 * Steps the engine with chosen frame lengths and compares game time, real time and the number of
 * physics steps. Stepper supplies the physics side by counting its steps, and its routine shows
 * which clock a wait follows. Settings go in when the engine is built, before any frame runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

struct Stepper : Component {
    int steps = 0;
    float lastStepTime = 0;
    void OnPhysicsStep() override {
        ++steps;
        lastStepTime = time().time();
    }
    // `done` is written when the wait is over, so it must outlive the routine.
    Routine Wait(RoutineWait wait, bool* done) {
        co_await std::move(wait);
        *done = true;
    }
};

// Game time and physics time advance together: physics runs exactly the fixed steps that fit
// into the game time so far, however long the frames. A maximum frame length, when set, cuts
// both alike; real time is never cut.
TEST(FrameClockTest, GameTimeAndPhysicsNeverDisagree) {
    struct Case {
        const char* name;
        float maximumFrame;
        float timeScale;
        std::vector<float> frames;
        Micros gameTime;
        Micros realTime;
    };
    // The maximum cuts the real frame before the time scale applies: a 1 s frame cut to 0.1 s at
    // scale 2 gives 0.2 s of game time, while real time still gains the full second.
    const Case cases[] = {
        {"one frame of 1 s", 0, 1, {1.0f}, 1000000, 1000000},
        {"uneven and long frames", 0, 1, {0.013f, 0.5f, 0.001f, 2.0f, 0.007f}, 2521000, 2521000},
        {"a long frame cut to the maximum", 0.1f, 1, {1.0f, 0.05f}, 150000, 1050000},
        {"the maximum is real frame length", 0.1f, 2, {1.0f}, 200000, 1000000},
        {"time scale 0", 0, 0, {1.0f}, 0, 1000000},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EngineSettings settings;
        settings.maximumFrameSeconds = test.maximumFrame;
        test::TestEngine engine(settings);
        Stepper& stepper = engine.CreateScene("s").CreateObject("o").AddComponent<Stepper>();
        engine.time().SetTimeScale(test.timeScale);
        for (float frame : test.frames) engine.Step(frame);
        const GameTime& time = engine.time();
        EXPECT_EQ(time.timeMicros(), test.gameTime);
        EXPECT_EQ(time.unscaledTimeMicros(), test.realTime);
        // The division drops the remainder, as only whole steps run: with a step of 20000, 2521000
        // of game time makes 126 steps and leaves 1000 over.
        EXPECT_EQ(stepper.steps, test.gameTime / time.fixedStepMicros());
        if (stepper.steps > 0) {
            // Inside a physics step the clock reads that step's own time, not the frame's: the nth
            // step sees n fixed steps.
            EXPECT_FLOAT_EQ(stepper.lastStepTime,
                            ToSeconds(stepper.steps * time.fixedStepMicros()));
        }
    }
}

TEST(FrameClockTest, ACutFrameHoldsBackGameTimeWaitsButNotRealTimeOnes) {
    EngineSettings settings;
    settings.maximumFrameSeconds = 0.1f;
    test::TestEngine engine(settings);
    Stepper& stepper = engine.CreateScene("s").CreateObject("o").AddComponent<Stepper>();
    bool game = false, real = false;
    stepper.StartRoutine(stepper.Wait(WaitSeconds(0.5f), &game));
    stepper.StartRoutine(stepper.Wait(WaitRealSeconds(0.5f), &real));
    // One real second passes but only 0.1 s of game time, so of the two 0.5 s waits just the real
    // one ends.
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 1.0f);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
}

}  // namespace
}  // namespace ma
