/*
 * Checks the ways a tween can die: by its handle, by target or id, with its engine, or because its
 * target is destroyed. Much of it happens from inside callbacks, while the engine is in the middle
 * of an update. Counters and event lists show which callbacks still fire and in which order, and
 * the frames after a kill show that the variable is no longer written. Handles stay usable after
 * the death of their tween; calls on them then do nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/Object.h"

namespace ma::test {
namespace {

using TweenKillTest = TweenFixture;

// A scene thing a tween writes into; run these under the address sanitizer to see that
// nothing touches it once it is gone.
struct Thing : Object {
    // Reached through a raw pointer in the tween's getter and setter, so a call after the delete
    // would read or write freed memory.
    float value = 0.0f;
};

TEST_F(TweenKillTest, KillStopsWhereTheTweenIsAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float value;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {false, 0.3f, {"kill"}},
        {true, 1.0f, {"update", "step", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        float value = 0.0f;
        std::vector<std::string> events;
        TweenHandle tween = engine.To(Get(value), Set(value), 1.0f, 0.2f);
        // Three frames are 0.06 of 0.2 s, so the value stands at 0.3. The callbacks are attached
        // only afterwards, which keeps the updates of these frames out of the list: what it holds
        // comes from Kill alone.
        Frames(3);
        tween.OnUpdate([&] { events.push_back("update"); })
            .OnStepComplete([&] { events.push_back("step"); })
            .OnComplete([&] { events.push_back("complete"); })
            .OnKill([&] { events.push_back("kill"); });
        tween.Kill(c.complete);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(tween.IsActive());
        const float after = value;
        Frames(5);
        EXPECT_EQ(value, after);
    }
}

TEST_F(TweenKillTest, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
    float a = 0.0f;
    float b = 0.0f;
    TweenHandle old = engine.To(Get(a), Set(a), 1.0f, 0.1f);
    old.Kill();
    Frames(1);  // the slot is recycled here
    TweenHandle fresh = engine.To(Get(b), Set(b), 1.0f, 0.1f);
    EXPECT_FALSE(old.IsActive());
    // Handles must tell two tweens apart even when both have lived in the same slot.
    EXPECT_FALSE(old == fresh);
    old.Kill(true);
    // Had these settings reached the new tween, the delay of 5 s would keep b from getting to 1
    // within the next five frames, which are only 0.1 s.
    old.SetDelay(5.0f).SetLoops(3);
    Frames(5);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(a, 0.0f);
}

TEST_F(TweenKillTest, HandlesOutliveTheirEngine) {
    TweenHandle tween;
    {
        TweenEngine local(&log);
        float value = 0.0f;
        tween = local.To(Get(value), Set(value), 1.0f, 1.0f);
        EXPECT_TRUE(tween.IsActive());
    }
    EXPECT_FALSE(tween.IsActive());
    // Completing would write the end value, but both the engine and the variable behind the setter
    // are gone, so the call has to stop at the handle.
    tween.Kill(true);
}

TEST_F(TweenKillTest, ATweenCanKillOrCompleteItselfFromItsOwnCallbacks) {
    float value = 0.0f;
    int updates = 0;
    int kills = 0;
    // The callbacks capture this variable by reference; it is filled in by the assignment before
    // the first frame calls them.
    TweenHandle self;
    self = engine.To(Get(value), Set(value), 1.0f, 0.2f)
               .OnUpdate([&] {
                   // The third update is at 0.06 s, so the value stays at 0.3, and the seven
                   // frames left over bring neither another update nor a second kill.
                   if (++updates == 3) self.Kill();
               })
               .OnKill([&] { ++kills; });
    Frames(10);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(kills, 1);
    EXPECT_FLOAT_EQ(value, 0.3f);

    float other = 0.0f;
    int completes = 0;
    updates = 0;
    self = engine.To(Get(other), Set(other), 1.0f, 0.2f)
               .OnUpdate([&] {
                   // Complete fires OnUpdate again from inside this call. The count is then 3, so
                   // the test for exactly 2 keeps the callback from completing a second time.
                   if (++updates == 2) self.Complete();
               })
               .OnComplete([&] { ++completes; });
    Frames(10);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 3);  // the completing jump fires one more update, then nothing
}

TEST_F(TweenKillTest, KillingAndMakingOtherTweensDuringAnUpdateIsSafe) {
    float a = 0.0f;
    float b = 0.0f;
    int bWrites = 0;
    TweenHandle later;
    // This tween is made first and is updated first. It kills the other before that one's turn in
    // the same frame, and so the other's setter is never called.
    engine.To(Get(a), Set(a), 1.0f, 0.1f).OnUpdate([&] {
        later.Kill();
        for (int i = 0; i < 600; ++i) engine.To(Get(a), Set(a), 1.0f, 0.1f);  // grows the pool
    });
    later = engine.To(
        Get(b),
        [&](float v) {
            b = v;
            ++bWrites;
        },
        1.0f, 0.1f);
    Frames(1);
    EXPECT_EQ(bWrites, 0);
    // The running tween and the 600 new ones; the killed one no longer counts. The new tweens have
    // no callback, so they do not multiply any further.
    EXPECT_EQ(engine.ActiveCount(), 601);
    EXPECT_EQ(engine.KillAll(), 601);
    EXPECT_EQ(engine.ActiveCount(), 0);
}

TEST_F(TweenKillTest, KillAllFromInsideACallbackStopsEveryTween) {
    float value = 0.0f;
    int kills = 0;
    for (int i = 0; i < 5; ++i) {
        engine.To(Get(value), Set(value), 1.0f, 0.1f).OnKill([&] { ++kills; }).OnUpdate([&] {
            // Also kills the tween whose callback is running. The other four die before their turn
            // in this frame, and each of the five OnKill callbacks fires once.
            engine.KillAll();
        });
    }
    Frames(3);
    EXPECT_EQ(kills, 5);
    EXPECT_EQ(engine.ActiveCount(), 0);
    EXPECT_FLOAT_EQ(value, 0.2f);  // only the first tween moved, once
}

TEST_F(TweenKillTest, ACallbackCanReplaceItselfWhileRunning) {
    float value = 0.0f;
    std::vector<std::string> seen;
    TweenHandle tween;
    const std::string label = std::string(64, 'x');  // too big for the small-buffer storage
    // The label is captured by value and so lives inside the callable. If replacing the callback
    // destroyed the running callable at once, the substr call would read freed memory.
    tween = engine.To(Get(value), Set(value), 1.0f, 0.1f).OnUpdate([&, label] {
        tween.OnUpdate([&] { seen.push_back("second"); });
        seen.push_back(label.substr(0, 5));  // the first callable must still be alive here
    });
    Frames(2);
    // One entry per frame: the replacement does not run in the frame that installs it, but from
    // the next one on.
    EXPECT_EQ(seen, (std::vector<std::string>{"xxxxx", "second"}));
}

TEST_F(TweenKillTest, KillAllByTargetOrIdKillsOnlyThoseTweens) {
    Thing first;
    Thing second;
    float value = 0.0f;
    engine.To(Get(value), Set(value), 1.0f, 1.0f).SetTarget(&first).SetId(7);
    engine.To(Get(value), Set(value), 1.0f, 1.0f).SetTarget(&first);
    TweenHandle kept = engine.To(Get(value), Set(value), 1.0f, 1.0f).SetTarget(&second);
    TweenHandle untargeted = engine.To(Get(value), Set(value), 1.0f, 1.0f).SetId(7);
    // A null target matches nothing, not even the tween that has no target.
    EXPECT_EQ(engine.KillAll(nullptr), 0);
    // Id 7 is on one tween of the first target and on the untargeted one, so both go. That leaves
    // one tween for the kill by target below, and only the one aimed at the second thing survives.
    EXPECT_EQ(engine.KillById(7), 2);
    EXPECT_EQ(engine.KillAll(&first), 1);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_FALSE(untargeted.IsActive());
    EXPECT_EQ(engine.ActiveCount(), 1);
}

TEST_F(TweenKillTest, ATweenWhoseTargetIsDestroyedDiesSilentlyWithoutTouchingIt) {
    // Destroyed mid-tween, during the delay (the start would read it), and before Complete().
    enum class When { Running, InDelay, BeforeComplete, Linked };
    for (When when : {When::Running, When::InDelay, When::BeforeComplete, When::Linked}) {
        SCOPED_TRACE(static_cast<int>(when));
        auto* thing = new Thing;
        int callbacks = 0;
        TweenHandle tween = engine
                                .To([thing] { return thing->value; },
                                    [thing](float v) { thing->value = v; }, 1.0f, 0.2f)
                                .SetDelay(when == When::InDelay ? 0.1f : 0.0f)
                                .OnUpdate([&] { ++callbacks; })
                                .OnComplete([&] { ++callbacks; })
                                .OnKill([&] { ++callbacks; });
        // A link has to end the tween on destruction just as a target does.
        if (when == When::Linked) {
            tween.SetLink(Ref<Thing>(thing));
        } else {
            tween.SetTarget(thing);
        }
        Frames(2);
        // Updates counted so far are fine. Any increase after the delete fails the test, and that
        // includes OnKill: this death is silent.
        const int before = callbacks;
        delete thing;
        // Runs before another frame could have noticed the deletion, so Complete itself has to
        // check the target before it writes.
        if (when == When::BeforeComplete) tween.Complete();
        Frames(3);
        EXPECT_EQ(callbacks, before);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(engine.ActiveCount(), 0);
    }
}

}  // namespace
}  // namespace ma::test
