/*
 * Checks what restart, yoyo, incremental and endless loops show at each frame and how often their
 * callbacks fire. Most cases play short loops of 0.1 s with linear ease, so values can be worked
 * out from the elapsed time. Long single frames check that loops passed in one update are still
 * counted one by one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenTestSupport.h"

namespace ma::test {
namespace {

using TweenLoopsTest = TweenFixture;

// Three loops of 0.1 s from 0 to 1, in frames of 0.05 s; each row is one frame. A frame that
// lands on a loop boundary shows the start of the next loop.
TEST_F(TweenLoopsTest, EachLoopTypeShowsTheExpectedValuePerFrame) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> values;
    };
    // At 0.1 s Restart shows 0, the start of its next loop, while Yoyo shows 1, because its next
    // loop runs backward from there. Incremental goes on from 1 and climbs to 2. The last frame
    // has no loop after it and shows the end: 1 for three yoyo loops, 0 for two.
    const Case cases[] = {
        {LoopType::Restart, 3, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
        {LoopType::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f}},
        {LoopType::Yoyo, 3, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
        {LoopType::Incremental, 2, {0.5f, 1.0f, 1.5f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        float value = 0.0f;
        int steps = 0;
        int completed = 0;
        TweenHandle tween = engine.To(Get(value), Set(value), 1.0f, 0.1f)
                                .SetLoops(c.loops, c.type)
                                .OnStepComplete([&] { ++steps; })
                                .OnComplete([&] { ++completed; });
        for (std::size_t frame = 0; frame < c.values.size(); ++frame) {
            Frames(1, 50'000);
            EXPECT_FLOAT_EQ(value, c.values[frame]) << "frame " << frame + 1;
            // Two frames make a loop, so integer division gives the finished loops: 0, 1, 1, 2 and
            // so on. The last loop counts as a step as well.
            EXPECT_EQ(steps, static_cast<int>((frame + 1) / 2));
        }
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenLoopsTest, OneLongFrameFiresEveryLoopItPassesWithThatLoopsEndValue) {
    float value = 0.0f;
    std::vector<float> stepEnds;
    engine.To(Get(value), Set(value), 1.0f, 0.1f).SetLoops(4, LoopType::Yoyo).OnStepComplete([&] {
        stepEnds.push_back(value);
    });
    // 0.35 s passes three loops and half of the fourth. The callback must see 1, 0 and 1, the end
    // of each loop passed, and not the 0.5 that the frame finishes on. The fourth loop runs
    // backward.
    engine.Update(350'000, 350'000);
    EXPECT_EQ(stepEnds, (std::vector<float>{1.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(value, 0.5f);
    engine.Update(50'000, 50'000);
    EXPECT_EQ(stepEnds, (std::vector<float>{1.0f, 0.0f, 1.0f, 0.0f}));
}

TEST_F(TweenLoopsTest, EndlessLoopsRunUntilCompletedAtTheEndOfTheCurrentLoop) {
    float value = 0.0f;
    int completed = 0;
    TweenHandle tween =
        engine.To(Get(value), Set(value), 1.0f, 0.1f).SetLoops(-1).OnComplete([&] { ++completed; });
    // 25 s in loops of 0.1 s gives 250, with the last frame exactly on a boundary.
    Frames(1000, 25'000);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(tween.CompletedLoops(), 250);
    // Moves a quarter into the next loop, so that Complete has something to jump over. Endless
    // loops have no last one, so it goes to the end of the current loop.
    Frames(1, 25'000);
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tween.CompletedLoops(), 0);  // killed: a stale handle reads nothing
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenLoopsTest, IncrementalRotationKeepsTurningTheSameWay) {
    Quaternion rotation = Quaternion::identity();
    engine.To(Get(rotation), Set(rotation), Quaternion::Euler(0, 90, 0), 0.1f)
        .SetLoops(3, LoopType::Incremental);
    // One frame covers all three loops. Each adds its 90 degrees to where the loop before ended:
    // 90, 180, 270.
    Frames(1, 300'000);
    EXPECT_EQ(rotation, Quaternion::Euler(0, 270, 0));
}

}  // namespace
}  // namespace ma::test
