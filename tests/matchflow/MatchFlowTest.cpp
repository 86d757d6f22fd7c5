#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchflow/MatchScene.h"

namespace ma {
namespace {

using Timeline = std::vector<std::string>;

TEST(MatchFlowTest, LevelStartedGoesOutOnceBeforeTheFirstFrame) {
    MatchScene match;
    EXPECT_TRUE(match.calls.empty()) << "nothing is raised while the scene is built";
    match.Frames(1);
    ASSERT_NE(match.Find("LevelAnalyticMaster.OnLevelStarted"), nullptr);
    EXPECT_EQ(match.Find("LevelAnalyticMaster.OnLevelStarted")->framesRun, 0);
    match.RunUntil(2000);
    EXPECT_EQ(match.TakeTimeline(), (Timeline{"LevelAnalyticMaster.OnLevelStarted @20",
                                              "InterstitialMenuShower.OnLevelStarted @20"}));
}

TEST(MatchFlowTest, CountdownPrintsItsTicksThenStartsPlayBeforeGoAndHidesTheDisplay) {
    struct Case {
        float goVisibleSeconds;
        int hiddenAtMs;
    };
    for (const Case c : {Case{0.5f, 3520}, Case{0.3f, 3320}}) {
        SCOPED_TRACE(c.goVisibleSeconds);
        MatchTimings timings;
        timings.goVisibleSeconds = c.goVisibleSeconds;
        MatchScene match(timings);
        match.RunUntil(3020);
        // The tick raised inside the start (2) comes before the listeners and is not printed.
        EXPECT_EQ(match.raceHistory->changes, (Timeline{"1 @1020", "0 @2020", "GO! @3020"}));
        const MatchScene::Call* start = match.Find("Leaderboard.OnGameplayStarted");
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->realMs, 3020);
        EXPECT_EQ(start->raceText, "0") << "play starts before \"GO!\" is printed";
        EXPECT_TRUE(match.matchTimer->IsActive());

        match.RunUntil(c.hiddenAtMs - 20);
        EXPECT_TRUE(match.raceTimer->object().activeSelf());
        match.RunUntil(c.hiddenAtMs);
        EXPECT_FALSE(match.raceTimer->object().activeSelf());
    }
}

TEST(MatchFlowTest, MatchPausesOnceWithTheAlertAndResumesOnRealTime) {
    MatchScene match;
    match.RunUntil(3020);
    match.TakeTimeline();

    // The pause countdown (13 s) started with the match timer's first tick at 3020.
    match.RunUntil(4000);
    EXPECT_FALSE(match.alertView->object().activeSelf());
    match.RunUntil(4020);
    ASSERT_TRUE(match.alertView->object().activeSelf()) << "the pause timer ticked to 11";
    EXPECT_LT(match.alertView->transform().localScale().x, 0.3f) << "grows from the start scale";
    const auto* alertRect = match.alertView->object().GetComponent<RectTransform>();
    EXPECT_EQ(alertRect->anchoredPosition3D(), Vector3(540.0f, 300.0f, 0.0f))
        << "x is half the canvas width";
    EXPECT_TRUE(match.alertHalftimeImage->object().activeSelf());
    EXPECT_FALSE(match.alertTimerText->object().activeSelf());

    // Bounce in 0.5 s, wait 1 s, move 0.5 s; a tween made during a frame advances in that frame.
    match.RunUntil(6000);
    EXPECT_EQ(match.TakeTimeline(), (Timeline{"alert showed @6000"}));
    EXPECT_EQ(alertRect->anchoredPosition3D(), Vector3(400.0f, 800.0f, 0.0f));
    EXPECT_EQ(match.alertView->transform().localScale(), Vector3(0.6f, 0.6f, 0.6f));
    EXPECT_TRUE(match.alertTimerText->object().activeSelf());
    EXPECT_FALSE(match.alertHalftimeImage->object().activeSelf());

    match.RunUntil(16000);
    EXPECT_EQ(match.engine.time().timeScale(), 1.0f);
    match.RunUntil(16020);
    // The resume countdown starts, then the paused channel goes out at the old time scale.
    ASSERT_EQ(match.calls.size(), 2u);
    EXPECT_EQ(match.calls[0].timeScale, 1.0f);
    EXPECT_EQ(match.calls[1].timeScale, 1.0f);
    EXPECT_EQ(match.TakeTimeline(), (Timeline{"resume countdown started @16020", "paused @16020"}));
    EXPECT_EQ(match.engine.time().timeScale(), 0.0f);
    EXPECT_FALSE(match.alertTimerText->object().activeSelf()) << "the timer display goes away";
    EXPECT_EQ(match.alertTimerHistory->changes,
              (Timeline{"00:10 @5020", "00:09 @6020", "00:08 @7020", "00:07 @8020", "00:06 @9020",
                        "00:05 @10020", "00:04 @11020", "00:03 @12020", "00:02 @13020",
                        "00:01 @14020", "00:00 @15020"}));

    // Game time stands still; the alert shrinks away and the resume countdown runs on real time.
    const int matchSeconds = match.matchTimer->Seconds();
    const Micros gameTime = match.engine.time().timeMicros();
    match.RunUntil(18000);
    EXPECT_EQ(match.TakeTimeline(), (Timeline{"alert hid @16500"}));
    EXPECT_EQ(match.alertView->transform().localScale(), Vector3::zero());
    EXPECT_TRUE(match.alertView->object().activeSelf());
    EXPECT_EQ(match.matchTimer->Seconds(), matchSeconds);
    EXPECT_EQ(match.engine.time().timeMicros(), gameTime);
    EXPECT_EQ(match.engine.time().timeScale(), 0.0f);

    match.RunUntil(18020);
    ASSERT_EQ(match.calls.size(), 1u);
    EXPECT_EQ(match.calls[0].timeScale, 1.0f) << "the time scale is back before resumed goes out";
    EXPECT_EQ(match.TakeTimeline(), (Timeline{"resumed @18020"}));

    // Later ticks of the match timer do not start another pause.
    match.RunUntil(25000);
    EXPECT_EQ(match.TakeTimeline(), Timeline{});
    EXPECT_EQ(match.engine.time().timeScale(), 1.0f);
}

TEST(MatchFlowTest, MatchEndsWhenTheMatchTimerCompletes) {
    MatchScene match;
    match.RunUntil(25000);
    match.TakeTimeline();
    // 20 s of game time from 3020 plus the 2 s pause.
    match.RunUntil(25020);
    EXPECT_EQ(match.TakeTimeline(), (Timeline{"LevelAnalyticMaster.OnTimeIsOut @25020",
                                              "LevelResultBoard.ChooseChampion @25020"}));
    match.RunUntil(30000);
    EXPECT_EQ(match.TakeTimeline(), Timeline{});
}

TEST(MatchFlowTest, MatchEndsWhenThePlayerDies) {
    MatchScene match;
    match.RunUntil(8000);
    match.TakeTimeline();
    match.playerDied.Raise({});
    EXPECT_EQ(match.TakeTimeline(), (Timeline{"LevelAnalyticMaster.OnPlayerDied @8000",
                                              "LevelResultBoard.ChooseChampion @8000"}));
}

TEST(MatchFlowTest, ConditionReporterRaisesEachChannelOnEveryCall) {
    MatchScene match;
    match.Frames(1);
    match.TakeTimeline();
    match.reporter->PlayerWin();
    match.reporter->PlayerLose();
    match.reporter->PlayerWin();
    match.reporter->LevelEnd();
    EXPECT_EQ(
        match.TakeTimeline(),
        (Timeline{"LevelAnalyticMaster.OnPlayerWin @20", "LevelAnalyticMaster.OnPlayerLose @20",
                  "LevelAnalyticMaster.OnPlayerWin @20", "LevelResultBoard.ChooseChampion @20"}));
}

}  // namespace
}  // namespace ma
