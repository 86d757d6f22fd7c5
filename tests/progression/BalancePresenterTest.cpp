#include <gtest/gtest.h>

#include <string>

#include "foundations/TextPresenter.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ui/Text.h"
#include "progression/BalancePresenter.h"
#include "progression/WalletSO.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

// A coin counter on screen over the engine's wallet; the scene is built by Show(), so the test
// can change the wallet while the counter is not shown.
class BalancePresenterTest : public ::testing::Test {
protected:
    BalancePresenterTest() {}

    void Show() {
        Engine::LifecycleHold hold(engine);
        SceneObject& object = engine.CreateScene("menu").CreateObject("balance");
        text = &object.AddComponent<Text>();
        auto& presenter = object.AddComponent<TextPresenter>();
        presenter._textField = text;
        balance = &object.AddComponent<BalancePresenter>();
        balance->_textPresenter = &presenter;
        balance->_wallet = &wallet;
    }
    void Frames(int count) { engine.Frames(count); }
    int LastPrinted() { return engine.preferences().GetInt("last_printed_balance", -1); }

    test::TestEngine engine;
    WalletSO& wallet =
        engine.assets().Create<WalletSO>("Wallet", engine.preferences(), engine.log());
    Text* text = nullptr;
    BalancePresenter* balance = nullptr;
};

TEST_F(BalancePresenterTest, FirstShowingPrintsTheBalanceWithoutCounting) {
    wallet.Replenish(40);
    wallet.Replenish(60);
    Show();
    Frames(1);
    EXPECT_EQ(text->text(), "100");
    EXPECT_EQ(LastPrinted(), 100) << "a missing key takes the balance of the moment";
}

TEST_F(BalancePresenterTest, AStoredLastPrintedBalanceBelowZeroIsReportedAndTakenAsMissing) {
    wallet.Replenish(100);
    engine.preferences().SetInt("last_printed_balance", -7);
    Show();
    Frames(1);
    EXPECT_EQ(text->text(), "100");
    EXPECT_EQ(LastPrinted(), 100);
    EXPECT_TRUE(engine.logged().Contains(
        LogLevel::Warning,
        "balance: the stored \"last_printed_balance\" is -7, below 0; it is set to the balance"));
}

TEST_F(BalancePresenterTest, ChangeWhileNotShownIsCountedFromTheOldBalanceOnTheNextPrint) {
    wallet.Replenish(40);
    engine.preferences().SetInt("last_printed_balance", 10);
    wallet.Replenish(60);  // old balance 40, balance 100
    Show();
    Frames(1);
    // The count starts at the balance before the last change, not at the last printed 10.
    const int counted = std::stoi(text->text());
    EXPECT_GE(counted, 40);
    EXPECT_LT(counted, 100);
    EXPECT_EQ(LastPrinted(), 100);
    Frames(11);
    EXPECT_NE(text->text(), "100") << "still counting before 0.5 s";
    Frames(13);
    EXPECT_EQ(text->text(), "100");

    // Printing again with nothing changed shows the balance as it is.
    text->SetText("");
    balance->Print();
    EXPECT_EQ(text->text(), "100");
}

TEST_F(BalancePresenterTest, CountsOnRealTimeWhileTheGameIsPaused) {
    Show();
    Frames(1);
    wallet.Replenish(50);
    engine.time().SetTimeScale(0.0f);
    balance->RefreshBalance();
    EXPECT_EQ(text->text(), "0");
    Frames(25);
    EXPECT_EQ(text->text(), "50");
    EXPECT_EQ(LastPrinted(), 50);
}

}  // namespace
}  // namespace ma
