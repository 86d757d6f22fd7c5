/*
 * Builds sequences from tweens, intervals and callbacks and checks what each variable holds after
 * a known number of frames. The tweens read and write local variables through the fixture's getter
 * and setter pairs, and the fixture's linear ease makes an expected value simply the elapsed share
 * of the duration. A sequence is put together first and then driven by Frames; the last test
 * checks that it refuses changes once it has started. Refusals show up as warnings in the
 * fixture's sink, not as return values or exceptions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenTestSupport.h"
#include "platform/Object.h"

namespace ma::test {
namespace {

using SequenceTest = TweenFixture;

// Gives a tween something that can be destroyed while the sequence still plays; being an Object
// lets it serve as the tween's target.
struct Thing : Object {
    float value = 0.0f;
};

TEST_F(SequenceTest, AppendIntervalJoinInsertAndCallbacksPlaceThingsOnTheTimeline) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    int called = 0;
    int completed = 0;
    TweenHandle tweenA = engine.To(Get(a), Set(a), 1.0f, 0.1f);
    TweenHandle tweenB = engine.To(Get(b), Set(b), 1.0f, 0.1f);
    // Append works from the end of the whole timeline, not from the end of the last appended
    // tween. Join starts c together with b at 0.2, and since c lasts until 0.4 the callback lands
    // there and not at 0.3. Insert takes an absolute time and leaves the end of the timeline
    // alone, because d is over at 0.1.
    Sequence sequence = engine.CreateSequence()
                            .Append(tweenA)
                            .AppendInterval(0.1f)
                            .Append(tweenB)
                            .Join(engine.To(Get(c), Set(c), 1.0f, 0.2f))
                            .AppendCallback([&] { ++called; })
                            .Insert(0.05f, engine.To(Get(d), Set(d), 1.0f, 0.05f))
                            .OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.4f);
    // a: 0-0.1, d: 0.05-0.1, b and c from 0.2 (b 0.1 s, c 0.2 s), the callback at 0.4.
    struct Row {
        float a, b, c, d;
    };
    // One row per frame of 0.05 s. In row five the time is 0.25: b started at 0.5 and is half way
    // to 1, so 0.75, while c has played 0.05 of 0.2 s, so 0.25.
    const Row rows[] = {
        {0.5f, 0.0f, 0.0f, 0.0f},  {1.0f, 0.0f, 0.0f, 1.0f},   {1.0f, 0.0f, 0.0f, 1.0f},
        {1.0f, 0.5f, 0.0f, 1.0f},  {1.0f, 0.75f, 0.25f, 1.0f}, {1.0f, 1.0f, 0.5f, 1.0f},
        {1.0f, 1.0f, 0.75f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
    };
    for (int frame = 0; frame < 8; ++frame) {
        // The fourth frame reaches 0.2 s, where b starts. Until then the sequence leaves b alone,
        // so the outside change survives and becomes the start value.
        if (frame == 3) b = 0.5f;  // b's start is read when the sequence reaches it
        Frames(1, 50'000);
        EXPECT_FLOAT_EQ(a, rows[frame].a) << "frame " << frame + 1;
        EXPECT_FLOAT_EQ(b, rows[frame].b) << "frame " << frame + 1;
        EXPECT_FLOAT_EQ(c, rows[frame].c) << "frame " << frame + 1;
        EXPECT_FLOAT_EQ(d, rows[frame].d) << "frame " << frame + 1;
        EXPECT_EQ(called, frame == 7 ? 1 : 0);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(tweenA.IsActive());  // children die with their sequence
    EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartStateAndFireCallbacksEachLoop) {
    float value = 0.0f;
    int called = 0;
    int steps = 0;
    int completed = 0;
    // The second tween reads its start when the first has ended, so it runs from 1 to 2 and one
    // loop lasts 0.2 s.
    engine.CreateSequence()
        .Append(engine.To(Get(value), Set(value), 1.0f, 0.1f))
        .Append(engine.To(Get(value), Set(value), 2.0f, 0.1f))
        .AppendCallback([&] { ++called; })
        .SetLoops(2)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completed; });
    // The fourth frame lands on the loop boundary and already shows the start of loop two: 0, not
    // 2. The replay begins at the value from before the first loop and does not carry on from 2.
    // Only the last frame, with no loop after it, shows 2.
    const float expected[] = {0.5f, 1.0f, 1.5f, 0.0f, 0.5f, 1.0f, 1.5f, 2.0f};
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1, 50'000);
        EXPECT_FLOAT_EQ(value, expected[frame]) << "frame " << frame + 1;
    }
    EXPECT_EQ(called, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackward) {
    float value = 0.0f;
    // One pass lasts 0.15 s and the way back mirrors it, interval included. At 0.2 s the timeline
    // stands at 0.1 again, which gives 0.5; at 0.25 s it stands at 0.05, where the tween began;
    // the sixth frame plays the interval backward, so the value rests at 0.
    engine.CreateSequence()
        .AppendInterval(0.05f)
        .Append(engine.To(Get(value), Set(value), 1.0f, 0.1f))
        .SetLoops(2, LoopType::Yoyo);
    const float expected[] = {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.0f};
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1, 50'000);
        EXPECT_FLOAT_EQ(value, expected[frame]) << "frame " << frame + 1;
    }
    EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(SequenceTest, EndlessSequenceRunsUntilKilledAndTakesItsChildrenAlong) {
    float value = 0.0f;
    int kills = 0;
    TweenHandle child = engine.To(Get(value), Set(value), 1.0f, 0.1f).OnKill([&] { ++kills; });
    Sequence sequence = engine.CreateSequence().Append(child).SetLoops(-1);
    // 100 frames of 0.025 s make 2.5 s, which is 25 loops of 0.1 s.
    Frames(100, 25'000);
    EXPECT_EQ(sequence.CompletedLoops(), 25);
    EXPECT_TRUE(child.IsActive());
    child.Complete();  // a child is driven by its sequence alone
    EXPECT_TRUE(sink.Contains(LogLevel::Warning,
                              "TweenEngine: Complete is ignored on a tween inside a sequence; "
                              "the sequence drives it"));
    // Killing the sequence kills the child too, and the child's own OnKill fires exactly once.
    sequence.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(SequenceTest, NestedSequencesAndDelaysAddUp) {
    float value = 0.0f;
    // A delay on a child counts as part of its length, so inner lasts 0.15 s.
    Sequence inner = engine.CreateSequence().Append(
        engine.To(Get(value), Set(value), 1.0f, 0.1f).SetDelay(0.05f));
    engine.CreateSequence().AppendInterval(0.05f).Append(inner).SetDelay(0.05f);
    // The outer delay, the interval and the child's delay are 0.05 s each, so after three frames
    // the tween is only about to start. The fourth frame brings it half way and the fifth ends it
    // at 0.25 s.
    Frames(3, 50'000);
    EXPECT_EQ(value, 0.0f);
    Frames(1, 50'000);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Frames(1, 50'000);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(SequenceTest, CompletingJumpsEveryChildToItsEnd) {
    float a = 0.0f;
    float b = 0.0f;
    int called = 0;
    Sequence sequence = engine.CreateSequence()
                            .Append(engine.To(Get(a), Set(a), 1.0f, 0.1f))
                            .AppendCallback([&] { ++called; })
                            .Append(engine.To(Get(b), Set(b), 2.0f, 0.1f));
    Frames(1);
    // After one frame of 0.02 s the callback has not fired and b has not started. Complete still
    // plays the remaining timeline: the callback fires once and b gets its end value.
    sequence.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AChildWhoseTargetDiesIsDroppedAndTheRestPlaysOn) {
    auto* thing = new Thing;
    float other = 0.0f;
    engine.CreateSequence()
        .Append(engine
                    .To([thing] { return thing->value; }, [thing](float v) { thing->value = v; },
                        1.0f, 0.1f)
                    .SetTarget(thing))
        .Join(engine.To(Get(other), Set(other), 1.0f, 0.2f));
    Frames(2, 50'000);
    // At 0.1 s the sequence is half way. The destroyed child must not take the sequence with it,
    // because the joined tween still needs another 0.1 s to reach 1.
    delete thing;
    Frames(2, 50'000);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(SequenceTest, ACallbackCanKillItsOwnSequenceMidway) {
    float a = 0.0f;
    float b = 0.0f;
    // Declared before it is built because the callback captures the variable by reference. The
    // callback reads it when a completes, long after the assignment below.
    Sequence sequence;
    sequence =
        engine.CreateSequence()
            .Append(engine.To(Get(a), Set(a), 1.0f, 0.1f).OnComplete([&] { sequence.Kill(); }))
            .Join(engine.To(Get(b), Set(b), 1.0f, 0.2f));
    // The kill comes in the second frame, at 0.1 s. By then b has been written once, at 0.05 of
    // 0.2 s, and the three frames left over must not move it.
    Frames(5, 50'000);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.25f);  // stopped right after a completed, before b's turn that frame
    EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(SequenceTest, RefusesTweensItCannotDriveAndChangesAfterItsStart) {
    float value = 0.0f;
    TweenHandle running = engine.To(Get(value), Set(value), 1.0f, 1.0f);
    TweenHandle dead = engine.To(Get(value), Set(value), 1.0f, 1.0f);
    dead.Kill();
    // This frame makes the first tween a started one, which its refusal below depends on. The
    // tweens and sequences created after it are still fresh when they are appended.
    Frames(1);
    Sequence sequence = engine.CreateSequence();
    Sequence other = engine.CreateSequence();
    TweenHandle shared = engine.To(Get(value), Set(value), 1.0f, 1.0f);
    other.Append(shared);
    // Four refusals in a row, each with its own warning: already running, dead, owned by another
    // sequence, and the sequence itself. The chain carries on after each one, and since nothing
    // was taken in the duration stays 0.
    sequence.Append(running).Append(dead).Append(shared).Append(sequence);
    EXPECT_EQ(sequence.Duration(), 0.0f);
    // This nesting is allowed and logs nothing. It makes the reverse nesting on the next line a
    // cycle, which is refused with the same message as a tween that already has an owner.
    other.Append(sequence);
    sequence.Append(other);  // would contain itself
    Sequence outer = engine.CreateSequence();
    Sequence inner = engine.CreateSequence();
    float nested = 0.0f;
    TweenHandle waiting = engine.To(Get(nested), Set(nested), 1.0f, 0.1f);
    inner.Append(waiting);
    outer.AppendInterval(1.0f).Append(inner);
    Frames(1);
    other.AppendInterval(1.0f);
    inner.AppendInterval(1.0f);  // inner has not started, but outer has measured it
    // Each setter is refused on its own, hence two equal warnings at the end of the list.
    waiting.SetDelay(0.5f).SetLoops(3);
    const std::vector<std::string> expected = {
        "TweenEngine: a tween that already runs cannot join a sequence",
        "TweenEngine: a sequence takes only live tweens of its own engine",
        "TweenEngine: a tween can belong to one sequence only, and not to itself",
        "TweenEngine: a tween can belong to one sequence only, and not to itself",
        "TweenEngine: a tween can belong to one sequence only, and not to itself",
        "TweenEngine: a sequence cannot change once it has started",
        "TweenEngine: a sequence cannot change once it has started",
        "TweenEngine: the timing of a tween inside a started sequence cannot change",
        "TweenEngine: the timing of a tween inside a started sequence cannot change",
    };
    std::vector<std::string> warnings;
    // Compares the whole log in order, so an extra warning from one of the accepted calls would
    // fail the test as well.
    for (const auto& entry : sink.entries()) warnings.push_back(entry.message);
    EXPECT_EQ(warnings, expected);
    // With the frame before, outer has played 54 frames, or 1.08 s. The nested tween starts at 1.0
    // and lasts 0.1 s, so it stands at 0.8, and the next frame ends both. Had the refused delay of
    // 0.5 s been applied, nested would still be 0 here.
    Frames(53);  // the outer sequence still plays as measured and ends at 1.1 s
    EXPECT_FLOAT_EQ(nested, 0.8f);
    EXPECT_TRUE(outer.IsActive());
    Frames(1);
    EXPECT_EQ(nested, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

}  // namespace
}  // namespace ma::test
