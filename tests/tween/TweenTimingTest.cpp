/*
 * Checks when a tween starts, advances and ends, measured in whole frames. Time passes only
 * through the engine's update, which takes scaled and real time separately; Frames feeds both
 * alike, and the time scale tests call Update directly. The tests cover delays, pauses, restarts,
 * zero durations and tweens made in the middle of an update. End values are compared exactly,
 * values on the way with float tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace ma::test {
namespace {

using TweenTimingTest = TweenFixture;

TEST_F(TweenTimingTest, EndsExactlyOnTheFrameItsDurationIsReached) {
    float value = 0.0f;
    int completed = 0;
    TweenHandle tween =
        engine.To(Get(value), Set(value), 10.0f, 0.5f).OnComplete([&] { ++completed; });
    // 0.5 s are 25 frames of 0.02 s. The tween must still be alive after 24 of them and end on the
    // next, neither a frame early nor a frame late.
    for (int frame = 1; frame <= 24; ++frame) {
        Frames(1);
        EXPECT_FLOAT_EQ(value, 10.0f * frame / 25.0f) << "frame " << frame;
        EXPECT_TRUE(tween.IsActive());
    }
    Frames(1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(engine.ActiveCount(), 0);
    // Further frames must not complete it again.
    Frames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTimingTest, UnevenFramesStillEndOnTheExactValue) {
    float value = 0.1f;
    engine.To(Get(value), Set(value), 0.7f, 1.0f).SetEase(Ease::OutBounce);
    // 59 frames add up to 983,353 microseconds, just short of one second, and the 60th passes it
    // by 20. Start plus difference need not round to 0.7 exactly in floats, so the last write has
    // to be the end value itself.
    for (int i = 0; i < 59; ++i) engine.Update(16'667, 16'667);
    EXPECT_NE(value, 0.7f);
    engine.Update(16'667, 16'667);
    EXPECT_EQ(value, 0.7f);
}

TEST_F(TweenTimingTest, StartValueIsReadAfterTheDelayNotAtCreation) {
    float value = 1.0f;
    int writes = 0;
    int started = 0;
    engine
        .To(
            Get(value),
            [&](float v) {
                value = v;
                ++writes;
            },
            3.0f, 0.2f)
        .SetDelay(0.1f)
        .OnStart([&] { ++started; });
    value = 2.0f;  // changed after creation, before the start
    // 0.08 s, still inside the delay: neither the setter nor OnStart may run.
    Frames(4);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(started, 0);
    Frames(1);  // 0.1 s: the delay is over
    EXPECT_EQ(started, 1);
    EXPECT_EQ(value, 2.0f);
    Frames(5);
    // Half way from 2 to 3. A start value read at creation would give 2 here, half way from 1.
    EXPECT_FLOAT_EQ(value, 2.5f);
    Frames(5);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(started, 1);
}

TEST_F(TweenTimingTest, TimeLeftOverFromTheDelayGoesIntoTheTween) {
    float value = 0.0f;
    engine.To(Get(value), Set(value), 1.0f, 0.2f).SetDelay(0.1f);
    // 0.15 s less the delay of 0.1 leaves 0.05 of 0.2 s, a quarter. Dropping the rest at the end
    // of the delay would leave the value at 0.
    engine.Update(150'000, 150'000);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTimingTest, ATweenMadeDuringAnUpdateFirstAdvancesInTheNextOne) {
    float first = 0.0f;
    float second = 0.0f;
    int secondWrites = 0;
    // A duration of 0 completes in the first update, so the second tween is made while that update
    // is still running.
    engine.To(Get(first), Set(first), 1.0f, 0.0f).OnComplete([&] {
        engine.To(
            Get(second),
            [&](float v) {
                second = v;
                ++secondWrites;
            },
            10.0f, 0.1f);
    });
    Frames(1);
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(secondWrites, 0);
    // Only the new tween is left. It has not been written yet, and its first step in the next
    // frame is 0.02 of 0.1 s, a fifth of 10.
    EXPECT_EQ(engine.ActiveCount(), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(second, 2.0f);
}

TEST_F(TweenTimingTest, ZeroDurationCompletesAtTheFirstUpdateEvenAtTimeScaleZero) {
    float value = 0.0f;
    std::vector<std::string> events;
    engine.To(Get(value), Set(value), 5.0f, 0.0f)
        .OnStart([&] { events.push_back("start"); })
        .OnComplete([&] { events.push_back("complete"); });
    EXPECT_EQ(value, 0.0f);  // nothing happens before the engine's update
    // No time passes on either clock, yet start and complete both fire, in that order and once
    // each.
    engine.Update(0, 0);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenTimingTest, AtTimeScaleZeroScaledTweensStandStillAndUnscaledOnesRun) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    float delayed = 0.0f;
    engine.To(Get(scaled), Set(scaled), 1.0f, 0.2f);
    engine.To(Get(unscaled), Set(unscaled), 1.0f, 0.2f).SetUpdate(true);
    engine.To(Get(delayed), Set(delayed), 1.0f, 0.2f).SetDelay(0.05f);
    // The first argument is scaled time, the second real time. Only the tween set to real time
    // moves, 0.1 of 0.2 s, and the delayed one does not even use up its delay.
    for (int i = 0; i < 5; ++i) engine.Update(0, 20'000);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_EQ(delayed, 0.0f);
    for (int i = 0; i < 5; ++i) engine.Update(20'000, 20'000);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTimingTest, PauseHoldsTheTweenAndPlayGoesOn) {
    float value = 0.0f;
    TweenHandle tween = engine.To(Get(value), Set(value), 1.0f, 0.2f);
    Frames(2);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // Would take the value from 0.2 to 0.7 if time still counted during the pause.
    Frames(5);
    EXPECT_FLOAT_EQ(value, 0.2f);
    tween.Play();
    // Eight frames and the two before the pause make exactly 0.2 s, so the paused time is not made
    // up for either.
    Frames(8);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTimingTest, WithoutAutoKillATweenWaitsAtItsEndAndCanRestart) {
    float value = 0.0f;
    int completed = 0;
    TweenHandle tween =
        engine.To(Get(value), Set(value), 1.0f, 0.1f).SetAutoKill(false).OnComplete([&] {
            ++completed;
        });
    // The full 0.1 s. The tween is complete but still active, since without auto kill it keeps its
    // handle valid.
    Frames(5);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());
    value = 7.0f;  // a restart keeps the start value read the first time
    tween.Restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_EQ(value, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.4f);
    Frames(3);
    EXPECT_EQ(value, 1.0f);
    // OnComplete fires once per run, so the restarted run counts again.
    EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace ma::test
