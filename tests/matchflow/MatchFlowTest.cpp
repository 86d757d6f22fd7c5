#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/GameEvent.h"
#include "foundations/IntValue.h"
#include "foundations/Timer.h"
#include "hud/PauseAlertView.h"
#include "hud/RaceTimerView.h"
#include "match/GameConditionReporter.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/WiringTable.h"
#include "support/Printers.h"
#include "support/TestContent.h"
#include "support/TestEngine.h"
#include "support/Timeline.h"

namespace ma::test {
namespace {

using Lines = std::vector<std::string>;

// Keeps every change of a UI text, stamped with the real time of the frame that made it.
struct TextHistory : Component {
    Ref<Text> text;
    std::vector<std::string> changes;
    std::string last;
    void OnAfterFrame() override {
        if (!text || text->text() == last) return;
        last = text->text();
        changes.push_back(last + " @" +
                          std::to_string(engine().time().unscaledTimeMicros() / 1000));
    }
};

// A location of the game on a small empty map, its match timed for the test: a 3 s countdown, a
// 20 s match that pauses with 13 s left, and a 2 s resume countdown on real time. The match's
// channels, the resume countdown and the alert are noted on a timeline.
struct MatchScene {
    explicit MatchScene(float goVisibleSeconds = 0.5f) {
        const MatchTimers& timers = content.match.timers;
        timers.countdown->SetValue(3);
        timers.match->SetValue(20);
        timers.pause->SetValue(13);
        timers.resume->SetValue(2);
        content.match.goVisibleSeconds = goVisibleSeconds;
        // Off the canvas centre, to show that the alert comes in at the centre.
        content.hud.pauseAlert.startPosition = {-1.0f, 300.0f, 0.0f};
        layout = PlayerOnlyLayout(engine);
        built = BuildLocation(engine, content, layout);

        const MatchChannels& channels = content.match.channels;
        for (GameEvent* channel :
             {channels.levelStarted, channels.gameplayStarted, channels.paused, channels.resumed,
              channels.playerWin, channels.playerLose, channels.playerDied, channels.levelEnd}) {
            timeline.Watch(*channel);
        }
        timeline.Watch(built.flow.resumeTimer->Started, "resume countdown started");
        timeline.Watch(alert().view->Showed, "alert showed");
        timeline.Watch(alert().view->Hid, "alert hid");
        ListenerOn(engine.activeScene(), *channels.gameplayStarted)
            .Wire([this] { raceTextAtStart = raceText()->text(); }, &listeners);
        raceHistory = &History(*raceText());
        alertTimerHistory = &History(*alert().timerText);
    }

    TextHistory& History(Text& text) {
        auto& history = engine.activeScene().CreateObject("history").AddComponent<TextHistory>();
        history.text = &text;
        return history;
    }
    const BuiltPauseAlert& alert() const { return built.flow.pauseAlert; }
    Text* raceText() const { return built.flow.raceTimer->_textField.get(); }
    void RunUntil(int ms) { engine.RunToMs(ms); }

    TestEngine engine;
    GameContent content = LoadShippedContent(engine);
    LocationLayout layout;
    BuiltLocation built;
    Timeline timeline{engine};
    ListenerScope listeners;
    std::string raceTextAtStart;
    TextHistory* raceHistory = nullptr;
    TextHistory* alertTimerHistory = nullptr;
};

TEST(MatchFlowTest, LevelStartedGoesOutOnceBeforeTheFirstFrame) {
    MatchScene match;
    EXPECT_TRUE(match.timeline.entries().empty()) << "nothing is raised while the scene is built";
    match.engine.Frames(1);
    ASSERT_NE(match.timeline.Find("level started"), nullptr);
    EXPECT_EQ(match.timeline.Find("level started")->frames, 0);
    match.RunUntil(2000);
    EXPECT_EQ(match.timeline.Take(), (Lines{"level started @20"}));
}

TEST(MatchFlowTest, CountdownPrintsItsTicksThenStartsPlayBeforeGoAndHidesTheDisplay) {
    struct Case {
        float goVisibleSeconds;
        int hiddenAtMs;
    };
    for (const Case c : {Case{0.5f, 3520}, Case{0.3f, 3320}}) {
        SCOPED_TRACE(c.goVisibleSeconds);
        MatchScene match(c.goVisibleSeconds);
        match.RunUntil(3020);
        // The tick raised inside the start (2) comes before the listeners and is not printed.
        EXPECT_EQ(match.raceHistory->changes, (Lines{"1 @1020", "0 @2020", "GO! @3020"}));
        const Timeline::Entry* start = match.timeline.Find("gameplay started");
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->realMs, 3020);
        EXPECT_EQ(match.raceTextAtStart, "0") << "play starts before \"GO!\" is printed";
        EXPECT_TRUE(match.built.flow.matchTimer->IsActive());

        const SceneObject& raceTimer = match.built.flow.raceTimer->object();
        match.RunUntil(c.hiddenAtMs - 20);
        EXPECT_TRUE(raceTimer.activeSelf());
        match.RunUntil(c.hiddenAtMs);
        EXPECT_FALSE(raceTimer.activeSelf());
    }
}

TEST(MatchFlowTest, MatchPausesOnceWithTheAlertAndResumesOnRealTime) {
    MatchScene match;
    const PauseAlertView& alertView = *match.alert().view;
    const SceneObject& halftime = match.alert().halftimeImage->object();
    const SceneObject& alertTimer = match.alert().timerText->object();
    match.RunUntil(3020);
    match.timeline.Take();

    // The pause countdown (13 s) started with the match timer's first tick at 3020.
    match.RunUntil(4000);
    EXPECT_FALSE(alertView.object().activeSelf());
    match.RunUntil(4020);
    ASSERT_TRUE(alertView.object().activeSelf()) << "the pause timer ticked to 11";
    EXPECT_LT(alertView.transform().localScale().x, 0.3f) << "grows from the start scale";
    const auto* alertRect = alertView.object().GetComponent<RectTransform>();
    EXPECT_EQ(alertRect->anchoredPosition3D(), Vector3(540.0f, 300.0f, 0.0f))
        << "x is half the canvas width";
    EXPECT_TRUE(halftime.activeSelf());
    EXPECT_FALSE(alertTimer.activeSelf());

    // Bounce in 0.5 s, wait 1 s, move 0.5 s; a tween made during a frame advances in that frame.
    match.RunUntil(6000);
    EXPECT_EQ(match.timeline.Take(), (Lines{"alert showed @6000"}));
    EXPECT_EQ(alertRect->anchoredPosition3D(), Vector3(400.0f, 800.0f, 0.0f));
    EXPECT_EQ(alertView.transform().localScale(), Vector3(0.6f, 0.6f, 0.6f));
    EXPECT_TRUE(alertTimer.activeSelf());
    EXPECT_FALSE(halftime.activeSelf());

    match.RunUntil(16000);
    EXPECT_EQ(match.engine.time().timeScale(), 1.0f);
    match.RunUntil(16020);
    // The resume countdown starts, then the paused channel goes out at the old time scale.
    ASSERT_EQ(match.timeline.entries().size(), 2u);
    EXPECT_EQ(match.timeline.entries()[0].timeScale, 1.0f);
    EXPECT_EQ(match.timeline.entries()[1].timeScale, 1.0f);
    EXPECT_EQ(match.timeline.Take(), (Lines{"resume countdown started @16020", "paused @16020"}));
    EXPECT_EQ(match.engine.time().timeScale(), 0.0f);
    EXPECT_FALSE(alertTimer.activeSelf()) << "the timer display goes away";
    EXPECT_EQ(match.alertTimerHistory->changes,
              (Lines{"00:10 @5020", "00:09 @6020", "00:08 @7020", "00:07 @8020", "00:06 @9020",
                     "00:05 @10020", "00:04 @11020", "00:03 @12020", "00:02 @13020", "00:01 @14020",
                     "00:00 @15020"}));

    // Game time stands still; the alert shrinks away and the resume countdown runs on real time.
    const int matchSeconds = match.built.flow.matchTimer->Seconds();
    const Micros gameTime = match.engine.time().timeMicros();
    match.RunUntil(18000);
    EXPECT_EQ(match.timeline.Take(), (Lines{"alert hid @16500"}));
    EXPECT_EQ(alertView.transform().localScale(), Vector3::zero());
    EXPECT_TRUE(alertView.object().activeSelf());
    EXPECT_EQ(match.built.flow.matchTimer->Seconds(), matchSeconds);
    EXPECT_EQ(match.engine.time().timeMicros(), gameTime);
    EXPECT_EQ(match.engine.time().timeScale(), 0.0f);

    match.RunUntil(18020);
    ASSERT_EQ(match.timeline.entries().size(), 1u);
    EXPECT_EQ(match.timeline.entries()[0].timeScale, 1.0f)
        << "the time scale is back before resumed goes out";
    EXPECT_EQ(match.timeline.Take(), (Lines{"resumed @18020"}));

    // Later ticks of the match timer do not start another pause.
    match.RunUntil(25000);
    EXPECT_EQ(match.timeline.Take(), Lines{});
    EXPECT_EQ(match.engine.time().timeScale(), 1.0f);
}

TEST(MatchFlowTest, TheMatchTimerOffersExtraTimeAndTheMatchEndsWhenItIsDeclined) {
    MatchScene match;
    match.RunUntil(25000);
    match.timeline.Take();
    // 20 s of game time from 3020 plus the 2 s pause: time is up, and the offer stops the game.
    match.RunUntil(25020);
    EXPECT_EQ(match.timeline.Take(), Lines{});
    EXPECT_EQ(match.built.flow.matchTimer->Seconds(), 0);
    EXPECT_TRUE(match.built.ads.extraTime.panel.content->activeSelf());
    EXPECT_EQ(match.engine.time().timeScale(), 0.0f);
    match.RunUntil(27000);
    match.built.ads.extraTime.panel.decline->Click();
    // The result board names the only monster champion.
    EXPECT_EQ(match.timeline.Take(), (Lines{"level end @27000", "player win @27000"}));
    match.RunUntil(30000);
    EXPECT_EQ(match.timeline.Take(), Lines{});
}

TEST(MatchFlowTest, ThePlayersDeathOffersARevivalAndTheMatchEndsWhenItIsDeclined) {
    MatchScene match;
    match.RunUntil(8000);
    match.timeline.Take();
    match.content.match.channels.playerDied->Raise({});
    EXPECT_EQ(match.timeline.Take(), (Lines{"player died @8000"}));
    EXPECT_TRUE(match.built.ads.revive.panel.content->activeSelf());
    match.built.ads.revive.panel.decline->Click();
    EXPECT_EQ(match.timeline.Take(), (Lines{"level end @8000", "player win @8000"}));
}

TEST(MatchFlowTest, ConditionReporterRaisesEachChannelOnEveryCall) {
    MatchScene match;
    match.engine.Frames(1);
    match.timeline.Take();
    GameConditionReporter& reporter = *match.built.flow.reporter;
    reporter.PlayerWin();
    reporter.PlayerLose();
    reporter.PlayerWin();
    reporter.LevelEnd();
    // The end shows the result board, which chooses the champion again.
    EXPECT_EQ(match.timeline.Take(), (Lines{"player win @20", "player lose @20", "player win @20",
                                            "level end @20", "player win @20"}));
}

}  // namespace
}  // namespace ma::test
