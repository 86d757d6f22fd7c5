#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/GameEvent.h"
#include "foundations/UIPanel.h"
#include "match/GameConditionReporter.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/DateTime.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/BalanceReplanishController.h"
#include "progression/PassiveIncomeUpgrade.h"
#include "progression/UpgradeSO.h"
#include "progression/WalletSO.h"
#include "scenes/MenuScene.h"
#include "scenes/WiringTable.h"
#include "support/RecordingServices.h"
#include "support/TestAssets.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

using ::testing::ElementsAre;

// The menu of the shipped game, opened again at every start of the program, on a local clock
// that moves only when a test moves it. The shipped passive income pays 60 coins an hour at its
// first level, one a minute.
class PassiveIncomeTest : public ::testing::Test {
protected:
    PassiveIncomeTest() {
        engine.clock().Set(DateTime(2026, 12, 24, 9, 0, 0));
        AcceptPrivacyPolicy(engine);
    }
    // A start of the program: the menu, and the half second before the income is worked out.
    BuiltMenu& Start() {
        menu = BuildMenu(engine, content);
        engine.Seconds(0.6f);
        return menu;
    }
    void AwayFor(double minutes) {
        engine.ApplicationPause(true);
        engine.clock().Advance(minutes * 60.0);
    }
    bool Shown() const { return menu.progress.income.amountText->object().activeInHierarchy(); }
    std::string Shows() const { return menu.progress.income.amountText->text(); }
    std::string StoredExit() { return engine.preferences().GetString("last_exit_time", "none"); }
    int Balance() const { return content.progression.wallet->Balance(); }

    TestEngine engine;
    GameContent content = LoadShippedContent(engine);
    BuiltMenu menu;
};

TEST_F(PassiveIncomeTest, TheFirstStartRecordsNoExitAndTheFirstPauseRecordsTheMoment) {
    ASSERT_EQ(content.progression.passiveIncomeUpgrade->Value(), 60.0f);
    Start();
    EXPECT_EQ(StoredExit(), "0");
    EXPECT_FALSE(Shown());
    engine.ApplicationPause(true);
    EXPECT_EQ(StoredExit(), std::to_string(engine.clock().Now().ToBinary()));
}

TEST_F(PassiveIncomeTest, TheIncomeOfTheTimeAwayIsShownWhenWorthItAndCollected) {
    struct Case {
        double minutesAway;
        int income;
        bool shown;
    };
    // Shown from 12 minutes' worth (a fifth of the hourly income) on, at most 12 hours' worth;
    // a clock set back pays nothing.
    for (const Case& c : {Case{30, 30, true}, Case{10, 10, false}, Case{12, 12, true},
                          Case{20 * 60, 720, true}, Case{-5, 0, false}}) {
        SCOPED_TRACE(c.minutesAway);
        Start();
        AwayFor(c.minutesAway);
        const int before = Balance();
        Start();
        PassiveIncomeUpgrade& income = *menu.progress.income.income;
        EXPECT_EQ(income.EarnedValue(), c.income);
        EXPECT_EQ(Shown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Shows(), std::to_string(c.income));
        }
        // Collected even when not shown; the next exit is recorded anew.
        income.Collect();
        EXPECT_EQ(Balance(), before + c.income);
        EXPECT_EQ(StoredExit(), "0");
    }
}

TEST_F(PassiveIncomeTest, AnExitRecordedStaysUntilCollectedSoTheIncomeCountsFromIt) {
    Start();
    AwayFor(20);
    engine.ApplicationPause(false);  // back, and away again
    AwayFor(20);
    Start();
    EXPECT_EQ(Shows(), "40");
    ASSERT_TRUE(menu.progress.income.collect->Click());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Balance(), 40);
    // The quit records the moment for the next start.
    engine.ApplicationQuit();
    EXPECT_NE(StoredExit(), "0");
}

TEST_F(PassiveIncomeTest, AnExitTimeThatIsNoMomentIsReportedAndTakenAsNone) {
    engine.preferences().SetString("last_exit_time", "yesterday");
    Start();
    EXPECT_EQ(StoredExit(), "0");
    EXPECT_FALSE(Shown());
    EXPECT_THAT(Problems(engine.logged()),
                ElementsAre("passive income: the stored \"last_exit_time\" is \"yesterday\", not "
                            "a moment; it is taken as no exit recorded"));
}

// The coins window at the end of a match of the shipped game.
class PayoutTest : public PublisherServicesTest {
protected:
    PayoutTest() {
        built = BuildLocation(engine, content, content.locations.at("City"));
        engine.Frames(1);
        ListenOn(*content.match.channels.balanceChanged);
    }
    void ListenOn(GameEvent& channel) {
        ListenerOn(engine.activeScene(), channel).Wire([this] { ++deposits; }, &listening);
    }
    // The match ends, and the player leaves the result board for the coins window.
    void EndWith(float points) {
        SetPoints(*built.player.monster.counter, points);
        built.flow.reporter->LevelEnd();
        built.results.proceed->Click();
    }
    const BuiltPayout& payout() const { return built.payout; }
    WalletSO& wallet() const { return *content.progression.wallet; }

    GameContent content = LoadShippedContent(engine);
    BuiltLocation built;
    ListenerScope listening;
    int deposits = 0;
};

TEST_F(PayoutTest, HalfThePointsArePaidWhenCollected) {
    EndWith(999.9f);
    EXPECT_TRUE(payout().panel.content->activeInHierarchy());
    EXPECT_EQ(payout().amountText->text(), "499");
    payout().panel.decline->Click();
    EXPECT_EQ(wallet().Balance(), 499);
    EXPECT_EQ(deposits, 1);
    // The unlock screen follows.
    EXPECT_FALSE(payout().panel.content->activeInHierarchy());
    EXPECT_TRUE(built.ads.unlockScreen.panel.content->activeInHierarchy());
}

TEST_F(PayoutTest, AWatchedAdvertisementCountsUpToThreeTimesAndPaysThreeDeposits) {
    ads.rewardedReady = true;
    EndWith(999.9f);
    payout().panel.watch->Click();
    EXPECT_EQ(ads.CountOf("show rewarded rewarded-unit multiply"), 1);
    services.GrantReward();
    services.CloseRewarded();
    EXPECT_TRUE(payout().controller->IsRewarded());
    engine.Seconds(0.6f);  // counting on real time, while the game stands still
    EXPECT_EQ(payout().amountText->text(), "1497");
    payout().panel.decline->Click();
    EXPECT_EQ(wallet().Balance(), 1497);
    EXPECT_EQ(wallet().LastBalance(), 998);
    EXPECT_EQ(deposits, 3);
}

TEST_F(PayoutTest, APlayerWithFewerThanTwoPointsIsPaidNothing) {
    EndWith(1.5f);
    EXPECT_EQ(payout().amountText->text(), "0");
    payout().panel.decline->Click();
    EXPECT_EQ(wallet().Balance(), 0);
    EXPECT_EQ(deposits, 0);
}

}  // namespace
}  // namespace ma::test
