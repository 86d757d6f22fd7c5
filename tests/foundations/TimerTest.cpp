/*
 * Exercises a countdown timer, the presenter that passes its count on, and the view that formats
 * it. A small rig owns an engine and a scene and turns every timer event into a line with the
 * count and the real time, so whole runs are compared as lists. Starting a timer raises Started
 * and takes the first step at once; later steps follow one second apart as the engine runs. Other
 * tests change the timer halfway through by adding time, disabling it, stopping scaled time or
 * restarting it from its own completion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/IntValue.h"
#include "foundations/MinAndSecView.h"
#include "foundations/Timer.h"
#include "foundations/TimerPresenter.h"
#include "foundations/TimerView.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

using CustomTimer::Timer;
using Stamps = std::vector<std::string>;

// Timers in one scene; every event is stamped "<timer> <event> <Seconds> @<real ms>".
class TimerScene {
public:
    TimerScene() {}

    Timer& Add(const std::string& name, int seconds, bool allowZero = true, bool realtime = false) {
        IntValue& duration = engine.assets().Create<IntValue>(name + " duration");
        // The value is set before the timer exists, because the timer reads its starting count
        // when it comes up.
        duration.SetValue(seconds);
        Engine::LifecycleHold hold(engine);
        SceneObject& object = scene.CreateObject(name);
        Timer& timer = object.AddComponent<Timer>();
        timer._timerValue = &duration;
        timer._allowZeroValue = allowZero;
        timer._isRealtime = realtime;
        timer.Started.Wire([this, &timer] { Stamp(timer, "started"); }, &object);
        timer.Ticked.Wire([this, &timer] { Stamp(timer, "ticked"); }, &object);
        timer.Completed.Wire(
            [this, &timer] {
                // The timer has to be idle already at this point, so that a handler of this event
                // can start it again.
                EXPECT_FALSE(timer.IsActive()) << "idle before Completed is raised";
                Stamp(timer, "completed");
            },
            &object);
        return timer;
    }
    void Stamp(const Timer& timer, const std::string& what) {
        // The time is real time even for a scaled timer, and the division drops fractions of a
        // millisecond.
        stamps.push_back(timer.object().name() + " " + what + " " +
                         std::to_string(timer.Seconds()) + " @" +
                         std::to_string(engine.time().unscaledTimeMicros() / 1000));
    }
    // Hands over the lines so far and leaves the list empty, so each check covers just the events
    // since the last one.
    Stamps Take() { return std::exchange(stamps, {}); }

    test::TestEngine engine;
    CapturingLogSink& logSink = engine.logged();
    Scene& scene = engine.CreateScene("timers");
    Stamps stamps;
};

TEST(TimerTest, CountsWholeSecondsOnExactFrames) {
    struct Case {
        int duration;
        bool allowZero;
        Stamps insideStart;
        Stamps afterwards;
    };
    // A duration of 3 drops to 2 inside the start call. With zero allowed it shows 1 and 0 and
    // completes at 3 s; without zero it completes at 2 s in place of the tick to 0, with the count
    // still at 1.
    const Case cases[] = {
        {3,
         true,
         {"t started 3 @0", "t ticked 2 @0"},
         {"t ticked 1 @1000", "t ticked 0 @2000", "t completed 0 @3000"}},
        {3,
         false,
         {"t started 3 @0", "t ticked 2 @0"},
         {"t ticked 1 @1000", "t completed 1 @2000"}},
        {1, true, {"t started 1 @0", "t ticked 0 @0"}, {"t completed 0 @1000"}},
        {1, false, {"t started 1 @0", "t completed 1 @0"}, {}},
        {0, true, {"t started 0 @0", "t ticked -1 @0"}, {"t completed -1 @1000"}},
        {0, false, {"t started 0 @0", "t completed 0 @0"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.duration) + (c.allowZero ? " with zero" : " without zero"));
        TimerScene rig;
        Timer& timer = rig.Add("t", c.duration, c.allowZero);
        timer.StartTimer();
        EXPECT_EQ(rig.Take(), c.insideStart);
        // A case with nothing afterwards has finished inside the start call, so its timer must be
        // idle already.
        EXPECT_EQ(timer.IsActive(), !c.afterwards.empty());
        rig.engine.Run(5.0f);
        EXPECT_EQ(rig.Take(), c.afterwards);
        EXPECT_FALSE(timer.IsActive());
    }
}

TEST(TimerTest, IncreasingTheDurationDelaysCompletionAndNegativeAmountsAreIgnored) {
    TimerScene rig;
    Timer& timer = rig.Add("t", 8);
    timer.StartTimer();
    rig.engine.Run(2.5f);
    // The count goes to 7 at once, to 6 at 1 s and to 5 at 2 s.
    ASSERT_EQ(timer.Seconds(), 5);
    timer.IncreaseTimerDuration(10);
    timer.IncreaseTimerDuration(-3);
    EXPECT_EQ(timer.Seconds(), 15);
    rig.Take();
    // Stops at 17.9 s, just short of completion. The 15 left since the tick at 2 s run out at 17
    // s, and the completion needs one more second.
    rig.engine.Run(15.4f);
    EXPECT_EQ(rig.stamps.front(), "t ticked 14 @3000");
    EXPECT_EQ(rig.stamps.back(), "t ticked 0 @17000");
    rig.engine.Run(1.0f);
    EXPECT_EQ(rig.stamps.back(), "t completed 0 @18000") << "8 s plus the 10 added";
}

TEST(TimerTest, ScaledTimerStandsStillAtTimeScaleZeroWhileRealTimeTimerRuns) {
    TimerScene rig;
    Timer& scaled = rig.Add("game", 3);
    Timer& real = rig.Add("real", 3, true, true);
    // Stops scaled time before either timer starts; the scaled one still takes its first step,
    // since that belongs to the start call.
    rig.engine.time().SetTimeScale(0);
    scaled.StartTimer();
    real.StartTimer();
    rig.engine.Run(4.0f);
    EXPECT_EQ(rig.Take(), (Stamps{"game started 3 @0", "game ticked 2 @0", "real started 3 @0",
                                  "real ticked 2 @0", "real ticked 1 @1000", "real ticked 0 @2000",
                                  "real completed 0 @3000"}));
    EXPECT_TRUE(scaled.IsActive());
    rig.engine.time().SetTimeScale(1);
    rig.engine.Run(4.0f);
    // Scaled time stood at 0 for four real seconds, so the next tick comes a full second after it
    // moves again, at 5 s.
    EXPECT_EQ(rig.Take(),
              (Stamps{"game ticked 1 @5000", "game ticked 0 @6000", "game completed 0 @7000"}));
}

TEST(TimerTest, DisablingSuspendsAndEnablingResumesWithAnImmediateStep) {
    TimerScene rig;
    Timer& timer = rig.Add("t", 5);
    timer.StartTimer();
    rig.engine.Run(1.5f);
    timer.SetEnabled(false);
    rig.Take();
    rig.engine.Run(2.5f);
    EXPECT_TRUE(rig.stamps.empty());
    EXPECT_TRUE(timer.IsActive());
    // Stays at the value of the tick at 1 s, because the time spent disabled is not counted.
    EXPECT_EQ(timer.Seconds(), 3);
    timer.SetEnabled(true);
    // The step comes at the moment of enabling, and later ones are counted from there: the half
    // second that had run before the pause is not carried over.
    EXPECT_EQ(rig.Take(), Stamps{"t ticked 2 @4000"});
    rig.engine.Run(4.0f);
    EXPECT_EQ(rig.Take(), (Stamps{"t ticked 1 @5000", "t ticked 0 @6000", "t completed 0 @7000"}));
}

TEST(TimerTest, RestartFromCompletedBeginsFromTheDurationReadAtCreation) {
    TimerScene rig;
    Timer& timer = rig.Add("t", 2);
    bool restarted = false;
    timer.Completed.AddListener([&] {
        // Restarts once and no more; otherwise each completion would start the timer again for as
        // long as the engine runs.
        if (std::exchange(restarted, true)) return;
        timer._timerValue->SetValue(9);
        EXPECT_EQ(timer.StartSeconds(), 9) << "read from the asset";
        // The restart counts from 2: neither the 9 just written to the asset nor the 2 seconds
        // added during the first run carries over.
        timer.StartTimer();
    });
    timer.StartTimer();
    rig.engine.Run(0.5f);
    timer.IncreaseTimerDuration(2);
    rig.engine.Run(6.0f);
    // The 2 added at 0.5 s lift the count from 1 to 3, which is why the tick at 1 s shows 2 again.
    EXPECT_EQ(rig.Take(),
              (Stamps{"t started 2 @0", "t ticked 1 @0", "t ticked 2 @1000", "t ticked 1 @2000",
                      "t ticked 0 @3000", "t completed 0 @4000", "t started 2 @4000",
                      "t ticked 1 @4000", "t ticked 0 @5000", "t completed 0 @6000"}));
    EXPECT_FALSE(timer.IsActive());
}

struct RecordingView : TimerView {
    std::vector<int> printed;
    void Print(int seconds) override { printed.push_back(seconds); }
};

TEST(TimerTest, PresenterPrintsTheCountOnStartAndEveryTick) {
    TimerScene rig;
    Timer& timer = rig.Add("t", 3);
    RecordingView* view;
    {
        Engine::LifecycleHold hold(rig.engine);
        SceneObject& object = rig.scene.CreateObject("display");
        view = &object.AddComponent<RecordingView>();
        auto& presenter = object.AddComponent<TimerPresenter>();
        presenter._timer = &timer;
        presenter._timerView = view;
        // Completed is left unwired, so the completion at 3 s prints nothing and 0 appears once.
        timer.Started.Wire<&TimerPresenter::PrintTimerValue>(presenter);
        timer.Ticked.Wire<&TimerPresenter::PrintTimerValue>(presenter);
    }
    timer.StartTimer();
    rig.engine.Run(3.0f);
    EXPECT_EQ(view->printed, (std::vector<int>{3, 2, 1, 0}));
}

TEST(TimerTest, MinAndSecViewPrintsMinutesAndSecondsWithTwoDigitsEach) {
    TimerScene rig;
    MinAndSecView* view;
    Text* text;
    {
        Engine::LifecycleHold hold(rig.engine);
        SceneObject& object = rig.scene.CreateObject("clock");
        text = &object.AddComponent<Text>();
        view = &object.AddComponent<MinAndSecView>();
        view->_textField = text;
    }
    const std::pair<int, const char*> cases[] = {
        {75, "01:15"}, {59, "00:59"}, {3600, "60:00"}, {600, "10:00"}, {0, "00:00"}};
    for (const auto& [seconds, shown] : cases) {
        view->Print(seconds);
        EXPECT_EQ(text->text(), shown) << seconds;
    }
}

TEST(TimerTest, MissingDurationOrPresenterReferencesAreLoggedNotFollowed) {
    TimerScene rig;
    TimerPresenter* presenter;
    Timer* timer;
    {
        Engine::LifecycleHold hold(rig.engine);
        SceneObject& object = rig.scene.CreateObject("bare");
        timer = &object.AddComponent<Timer>();
        presenter = &object.AddComponent<TimerPresenter>();
        // The timer is set and the view is not, so one missing reference is enough to log an error
        // and print nothing.
        presenter->_timer = timer;
        object.AddComponent<MinAndSecView>();
    }
    // Logged when the timer comes up at the end of the hold, before any call is made on it.
    EXPECT_TRUE(rig.logSink.Contains(LogLevel::Error, "Timer on 'bare' has no duration value"));
    EXPECT_EQ(timer->StartSeconds(), 0);
    presenter->PrintTimerValue();
    EXPECT_TRUE(rig.logSink.Contains(LogLevel::Error,
                                     "TimerPresenter on 'bare' needs a timer and a timer view"));
    rig.scene.Find("bare")->GetComponent<MinAndSecView>()->Print(5);
    EXPECT_TRUE(
        rig.logSink.Contains(LogLevel::Error, "MinAndSecView on 'bare' has no text to print to"));
}

}  // namespace
}  // namespace ma
