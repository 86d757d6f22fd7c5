#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ads/TavrineIntegration.h"
#include "foundations/TextPresenter.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/BalancePresenter.h"
#include "progression/UpgradePresenter.h"
#include "progression/UpgradeSO.h"
#include "progression/UpgradeView.h"
#include "progression/WalletSO.h"
#include "scenes/MenuScene.h"
#include "scenes/ScreenPress.h"
#include "support/RecordingServices.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

std::string TextOf(const Ref<UITextPresenter>& presenter) {
    return presenter->object().GetComponent<Text>()->text();
}

// The shipped menu's shop: Power at 75 coins on level 1 (its offer placement upgrade_attack),
// Speed at 60 (upgrade_speed), on a profile that has accepted the privacy policy.
class UpgradeShopTest : public PublisherServicesTest {
protected:
    // A visit of the menu with `coins` in the wallet, up to its first frame.
    void Visit(int coins) {
        wallet.Replenish(coins);
        AcceptPrivacyPolicy(engine);
        menu = BuildMenu(engine, content);
        engine.Frames(1);
    }
    const BuiltUpgradeButton& Power() const { return menu.shop.buttons.at(0); }
    const BuiltUpgradeButton& Speed() const { return menu.shop.buttons.at(1); }
    static std::string Price(const BuiltUpgradeButton& b) { return TextOf(b.view->_price); }
    static std::string Level(const BuiltUpgradeButton& b) { return TextOf(b.view->_currentLevel); }
    static bool Free(const BuiltUpgradeButton& b) {
        return b.view->_rewardIcon->enabled() && !b.view->_cointIcon->enabled() &&
               Price(b) == "FREE";
    }
    static bool Blocked(const BuiltUpgradeButton& b) { return b.view->_disableBG->enabled(); }
    bool Press(const BuiltUpgradeButton& b) { return PressOnScreen(engine, *b.button); }
    std::string Coins() const {
        return menu.shop.balance->_textPresenter->object().GetComponent<Text>()->text();
    }

    GameContent content = LoadShippedContent(engine);
    WalletSO& wallet = *content.progression.wallet;
    UpgradeSO& power = *content.progression.powerUpgrade;
    BuiltMenu menu;
};

TEST_F(UpgradeShopTest, AButtonBuysItsUpgradeWithCoinsAndTheShopFollowsTheBalance) {
    Visit(100);
    ASSERT_EQ(menu.shop.buttons.size(), 2u);
    EXPECT_EQ(TextOf(Power().view->_caption), "Power");
    EXPECT_EQ(Price(Power()), "75");
    EXPECT_EQ(Level(Power()), "1");
    EXPECT_EQ(Power().view->_icon->sprite().name, "Power icon");
    EXPECT_FALSE(Free(Power()));
    EXPECT_FALSE(Blocked(Power()));
    EXPECT_EQ(Price(Speed()), "60");
    EXPECT_EQ(Coins(), "100");
    int upgraded = 0;
    Power().presenter->Upgraded.AddListener([&] { ++upgraded; });

    EXPECT_TRUE(Press(Power()));
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(power.CurrentLevel(), 2);
    EXPECT_EQ(wallet.Balance(), 25);
    EXPECT_EQ(Level(Power()), "2");
    // Now short of coins for either: both turn into free offers, reported at every refresh
    // (the balance's change refreshes both, the purchase its own button once more).
    EXPECT_TRUE(Free(Power()));
    EXPECT_TRUE(Free(Speed()));
    engine.Seconds(0.6f);
    EXPECT_THAT(analytics.Trace(), UnorderedElementsAre("ad_offer(reward_type=\"upgrade_attack\")",
                                                        "ad_offer(reward_type=\"upgrade_attack\")",
                                                        "ad_offer(reward_type=\"upgrade_speed\")"));
    EXPECT_EQ(Coins(), "25");  // counted down from 100

    // Coins from elsewhere: the buttons are affordable again.
    wallet.Replenish(500);
    EXPECT_EQ(Price(Power()), "100");
    EXPECT_FALSE(Free(Power()));
    EXPECT_FALSE(Blocked(Speed()));
}

TEST_F(UpgradeShopTest, ShortOfCoinsTheButtonOffersALevelForARewardedAdvertisement) {
    Visit(0);
    EXPECT_TRUE(Free(Power()));
    engine.Seconds(0.6f);
    EXPECT_THAT(analytics.Trace(), ElementsAre("ad_offer(reward_type=\"upgrade_attack\")",
                                               "ad_offer(reward_type=\"upgrade_speed\")"));
    int upgraded = 0;
    Power().presenter->Upgraded.AddListener([&] { ++upgraded; });
    ads.rewardedReady = true;

    EXPECT_TRUE(Press(Power()));
    // Pressed again while it waits: asked again, but one reward pays one level.
    EXPECT_TRUE(Press(Power()));
    EXPECT_EQ(ads.CountOf("show rewarded rewarded-unit upgrade_attack"), 2);
    EXPECT_EQ(power.CurrentLevel(), 1);
    services.GrantReward();
    services.CloseRewarded();
    EXPECT_EQ(power.CurrentLevel(), 2);
    EXPECT_EQ(wallet.Balance(), 0);
    EXPECT_EQ(wallet.LastBalance(), 75);  // the price went in and out again
    EXPECT_EQ(upgraded, 0);
    EXPECT_TRUE(Power().presenter->IsAdWatched());
    // No second free offer from this button: short of coins it shows as blocked.
    EXPECT_FALSE(Free(Power()));
    EXPECT_TRUE(Blocked(Power()));
    EXPECT_EQ(Price(Power()), "100");
    EXPECT_TRUE(Free(Speed())) << "the other button still offers";

    ads.Clear();
    EXPECT_TRUE(Press(Power()));
    EXPECT_THAT(ads.requests(), IsEmpty());
    EXPECT_EQ(power.CurrentLevel(), 2);
}

TEST_F(UpgradeShopTest, ANewVisitOffersAgainAndAnAdvertisementNotDeliveredLeavesTheOffer) {
    Visit(0);
    ads.rewardedReady = false;
    ads.Clear();
    EXPECT_TRUE(Press(Speed()));
    EXPECT_EQ(ads.CountOf("load rewarded rewarded-unit"), 1);
    EXPECT_TRUE(Free(Speed()));

    services.GrantReward();  // a reward for whatever placement pays the waiting button
    EXPECT_EQ(content.progression.moveSpeedUpgrade->CurrentLevel(), 2);
    EXPECT_TRUE(Blocked(Speed()));

    menu = BuildMenu(engine, content);
    engine.Frames(1);
    EXPECT_TRUE(Free(Speed())) << "a new menu, a new button";
}

}  // namespace
}  // namespace ma::test
