/*
 * Exercises the coin wallet and the upgrades bought from it, with their values kept in real engine
 * preferences. Economy joins one wallet and one upgrade to the preferences of its own engine, and
 * a scene listener notes the balance and level it can read at each raise of the balance channel,
 * so a test sees both what was stored and when it became visible. Between two Economy objects
 * state passes only through the preferences file named in their settings, which is how the restart
 * tests work.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundations/GameEvent.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "progression/UpgradeSO.h"
#include "progression/WalletSO.h"
#include "scenes/WiringTable.h"
#include "support/ChildProcess.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

namespace fs = std::filesystem;

// What a listener of the balance channel found at one raise.
struct Heard {
    int balance;
    // Level 1 noted during a purchase shows that the balance channel was raised before the upgrade
    // went to level 2.
    int powerLevel;
    bool operator==(const Heard&) const = default;
};

// A wallet whose balance channel is heard by a scene listener, and one upgrade ("power":
// price 100 + 50 per level), on the preferences of one engine.
class Economy {
public:
    // Building an Economy stores nothing: the wallet and the upgrade touch the preferences only
    // once a value is asked for or changed.
    explicit Economy(const EngineSettings& settings = {}) : engine(settings) {
        wallet._balanceChangedEvent = &balanceChanged;
        // The price is _priceN + _priceM * level, so these two give 150 at level 1, 200 at level 2
        // and 250 at level 3.
        power._priceN = 100;
        power._priceM = 50;
        power._upgradeName = "power";

        // The callback captures this, so an Economy has to stay at one address for as long as its
        // channel can be raised.
        ListenerOn(engine.CreateScene("economy"), balanceChanged)
            .Wire(
                [this] {
                    heard.push_back({wallet.Balance(), power.CurrentLevel()});
                },
                &listeners);
    }

    Preferences& preferences() { return engine.preferences(); }

    // Declared first because the references below are initialised from it in order of declaration;
    // it is also destroyed last, after the listener scope.
    test::TestEngine engine;
    CapturingLogSink& log = engine.logged();
    ListenerScope listeners;
    GameEvent& balanceChanged = engine.assets().Create<GameEvent>("balance changed");
    WalletSO& wallet =
        engine.assets().Create<WalletSO>("Wallet", engine.preferences(), engine.log());
    UpgradeSO& power =
        engine.assets().Create<UpgradeSO>("power", engine.preferences(), engine.log());
    std::vector<Heard> heard;
};

TEST(WalletTest, FreshInstallCreatesTheKeysWithTheirDefaults) {
    Economy economy;
    Preferences& prefs = economy.preferences();
    // This check has to come before the getters, because reading a missing value writes its
    // default and so creates the key.
    EXPECT_FALSE(prefs.HasKey("wallet"));
    EXPECT_EQ(economy.wallet.Balance(), 0);
    EXPECT_EQ(economy.wallet.LastBalance(), 0);
    EXPECT_EQ(economy.power.CurrentLevel(), 1);
    // The fallback -1 is never a stored default, so getting 0 or 1 back proves that the key itself
    // was written.
    EXPECT_EQ(prefs.GetInt("wallet", -1), 0);
    EXPECT_EQ(prefs.GetInt("old_wallet", -1), 0);
    EXPECT_EQ(prefs.GetInt("power_level", -1), 1);
    EXPECT_TRUE(economy.heard.empty()) << "creating a missing key is not a balance change";
}

TEST(WalletTest, ReplenishAddsCoinsKeepsTheOldBalanceAndIgnoresValuesBelowOne) {
    Economy economy;
    economy.wallet.Replenish(300);
    // Had this 0 been treated as a change, the old balance would have become 300 and the channel
    // would have been raised again.
    economy.wallet.Replenish(0);
    economy.wallet.Replenish(-50);
    EXPECT_EQ(economy.wallet.Balance(), 300);
    EXPECT_EQ(economy.wallet.LastBalance(), 0);
    economy.wallet.Replenish(20);
    EXPECT_EQ(economy.wallet.Balance(), 320);
    EXPECT_EQ(economy.wallet.LastBalance(), 300);
    // Each raise comes after the key was written, so listeners read the new balance.
    EXPECT_EQ(economy.heard, (std::vector<Heard>{{300, 1}, {320, 1}}));
}

TEST(WalletTest, ReplenishPastTheIntegerRangeKeepsTheLargestBalance) {
    Economy economy;
    economy.wallet.Replenish(INT_MAX - 10);
    economy.wallet.Replenish(100);
    EXPECT_EQ(economy.wallet.Balance(), INT_MAX);
    // The sum would be 90 past INT_MAX. Only the new balance is capped; the old one still moves on
    // to the value before the call.
    EXPECT_EQ(economy.wallet.LastBalance(), INT_MAX - 10);
}

TEST(WalletTest, PurchaseTakesThePriceAndThenLevelsTheUpgrade) {
    struct Case {
        int balance;
        int balanceAfter;
    };
    // Level 1 costs 100 + 50; a balance of exactly the price leaves nothing.
    for (const Case c : {Case{1000, 850}, Case{150, 0}}) {
        SCOPED_TRACE(c.balance);
        Economy economy;
        economy.wallet.Replenish(c.balance);
        // Drops the raise caused by Replenish, so that what is heard from here on comes from the
        // purchase alone.
        economy.heard.clear();
        ASSERT_TRUE(economy.wallet.IsAbleToBuy(economy.power));

        economy.wallet.Purchase(economy.power);
        EXPECT_EQ(economy.wallet.Balance(), c.balanceAfter);
        EXPECT_EQ(economy.wallet.LastBalance(), c.balance);
        EXPECT_EQ(economy.power.CurrentLevel(), 2);
        EXPECT_EQ(economy.power.Price(), 200);
        // The balance channel goes out before the upgrade hears of the purchase.
        EXPECT_EQ(economy.heard, (std::vector<Heard>{{c.balanceAfter, 1}}));
        EXPECT_TRUE(economy.log.entries().empty());
    }
}

TEST(WalletTest, PurchaseThatCannotBePaidLogsTheLineAndChangesNothing) {
    Economy economy;
    // 149 is one coin below the level 1 price of 150, the closest balance that must still be
    // refused.
    economy.wallet.Replenish(149);
    economy.wallet.Replenish(0);  // the old balance is now 0, the balance 149
    economy.heard.clear();
    EXPECT_FALSE(economy.wallet.IsAbleToBuy(economy.power));

    // Purchase checks the balance itself, so a caller that skips IsAbleToBuy cannot drive the
    // wallet below zero.
    economy.wallet.Purchase(economy.power);
    EXPECT_EQ(
        economy.log.entries(),
        (std::vector<CapturingLogSink::Entry>{{LogLevel::Info, "Not enaught money to buy power"}}));
    EXPECT_EQ(economy.wallet.Balance(), 149);
    EXPECT_EQ(economy.wallet.LastBalance(), 0);
    EXPECT_EQ(economy.power.CurrentLevel(), 1);
    EXPECT_TRUE(economy.heard.empty());
}

TEST(UpgradeTest, PriceAndValueGrowLinearlyWithTheLevel) {
    struct Case {
        int priceN, priceM;
        float upgradeN, upgradeM, levelUpgradeValue;
        int level;
        int price;
        float value;
    };
    // The value is upgradeN + upgradeM * level * levelUpgradeValue: at level 10 the first set
    // gives 1 + 0.5 * 10 * 2 = 11. In the last row the price would be 100 + 1000 * 21474836, far
    // past INT_MAX.
    const Case cases[] = {
        {100, 50, 1.0f, 0.5f, 2.0f, 1, 150, 2.0f},
        {100, 50, 1.0f, 0.5f, 2.0f, 2, 200, 3.0f},
        {100, 50, 1.0f, 0.5f, 2.0f, 10, 600, 11.0f},
        {0, 25, 5.0f, 0.1f, 1.0f, 3, 75, 5.3f},
        // A price past the integer range stays at its top instead of wrapping below zero.
        {100, 1000, 0.0f, 0.0f, 0.0f, INT_MAX / 100, INT_MAX, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Economy economy;
        UpgradeSO& upgrade = economy.power;
        upgrade._priceN = c.priceN;
        upgrade._priceM = c.priceM;
        upgrade._upgradeN = c.upgradeN;
        upgrade._upgradeM = c.upgradeM;
        upgrade._levelUpgradeValue = c.levelUpgradeValue;
        economy.preferences().SetInt("power_level", c.level);
        EXPECT_EQ(upgrade.Price(), c.price);
        EXPECT_FLOAT_EQ(upgrade.Value(), c.value);
    }
}

TEST(UpgradeTest, LevelUpRaisesTheStoredLevelSharedByAssetsOfOneName) {
    Economy economy;
    UpgradeSO& twin = economy.engine.assets().Create<UpgradeSO>("power", economy.preferences(),
                                                                economy.engine.log());
    // The stored key is built from this name, here "power_level". Both assets therefore raise one
    // number: 1 to 2 by the first, then 2 to 3 by the twin.
    twin._upgradeName = "power";
    economy.power.LevelUp();
    twin.LevelUp();
    EXPECT_EQ(economy.power.CurrentLevel(), 3);
    EXPECT_EQ(economy.preferences().GetInt("power_level"), 3);

    // Written past the upgrade after it has already been read: the level is fetched from the
    // preferences on each call and not remembered in the asset.
    economy.preferences().SetInt("power_level", INT_MAX);
    economy.power.LevelUp();
    EXPECT_EQ(economy.power.CurrentLevel(), INT_MAX) << "a damaged level does not wrap around";
}

using test::RunInChildProcess;

TEST(WalletTest, CoinsAndLevelsSurviveARestartOfTheProcess) {
    // mkdtemp overwrites the six X's in the buffer it is given, so the pattern must be a writable
    // string, and the folder path is taken from it only afterwards.
    std::string pattern = (fs::temp_directory_path() / "ma-wallet-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    EngineSettings settings;
    settings.preferencesFile = folder / "preferences.json";

    // The purchases run in another process so that nothing held in memory can help the second
    // Economy. The child reports its own check, 500 - 150 - 200 = 150 coins at level 3, through
    // its exit code.
    const int childExit = RunInChildProcess([&settings] {
        Economy economy(settings);
        economy.wallet.Replenish(500);
        economy.wallet.Purchase(economy.power);  // 150 coins, level 2
        economy.wallet.Purchase(economy.power);  // 200 coins, level 3
        return economy.wallet.Balance() == 150 && economy.power.CurrentLevel() == 3 ? 0 : 1;
    });
    ASSERT_EQ(childExit, 0);

    Economy restarted(settings);
    EXPECT_TRUE(restarted.log.entries().empty());
    EXPECT_EQ(restarted.wallet.Balance(), 150);
    // The balance before the second purchase: 500 - 150 = 350.
    EXPECT_EQ(restarted.wallet.LastBalance(), 350);
    EXPECT_EQ(restarted.power.CurrentLevel(), 3);
    EXPECT_EQ(restarted.power.Price(), 250);
    fs::remove_all(folder);
}

TEST(WalletTest, StoredValuesThatCannotBeAreReportedByKeyAndReplacedTheRestOfTheFileKept) {
    std::string pattern = (fs::temp_directory_path() / "ma-wallet-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    EngineSettings settings;
    settings.preferencesFile = folder / "preferences.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the engine opens it. The skin entry belongs to neither wallet nor upgrade and shows
    // that unrelated values survive the repair.
    std::ofstream(*settings.preferencesFile) << R"({"format": 1, "values": {
        "wallet": {"int": -5}, "old_wallet": {"int": -1},
        "power_level": {"int": -2147483648}, "skin": {"string": "Goblin"}}})";

    Economy economy(settings);
    EXPECT_EQ(economy.wallet.Balance(), 0);
    EXPECT_EQ(economy.wallet.LastBalance(), 0);
    EXPECT_EQ(economy.power.CurrentLevel(), 1);
    EXPECT_EQ(economy.power.Price(), 150);
    const std::vector<CapturingLogSink::Entry> expected = {
        {LogLevel::Warning, "wallet: the stored \"wallet\" is -5, below 0; it is set to 0"},
        {LogLevel::Warning, "wallet: the stored \"old_wallet\" is -1, below 0; it is set to 0"},
        {LogLevel::Warning,
         "upgrade \"power\": the stored \"power_level\" is -2147483648, below the first level 1; "
         "it is set to 1"},
    };
    // One warning per damaged key, in the order of the reads above; asking for the price needs the
    // level again but adds no second warning.
    EXPECT_EQ(economy.log.entries(), expected);

    // Set right once: a restart reads sound values and everything else as it was.
    Economy restarted(settings);
    // The first Economy is still alive here, so the repaired values must have reached the file
    // without waiting for its destruction.
    EXPECT_EQ(restarted.power.CurrentLevel(), 1);
    EXPECT_EQ(restarted.wallet.Balance(), 0);
    EXPECT_EQ(restarted.preferences().GetString("skin"), "Goblin");
    EXPECT_TRUE(restarted.log.entries().empty());
    // The preferences file is the only entry in the folder: saving leaves no temporary or backup
    // file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace ma
