#include <gtest/gtest.h>

#include <deque>

#include "bots/BalanceController.h"
#include "bots/BotBalancer.h"
#include "bots/BotBehaviour.h"
#include "bots/BotKillTimer.h"
#include "bots/BotPowerReducer.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Engine.h"
#include "support/MonsterArena.h"
#include "support/TestAssets.h"

// The balance of bots against the player, built by the game's builders, in an arena where
// nothing moves: the points change only as the tests set them.
namespace ma::test {
namespace {

// A player, bots and the balance over them.
struct BalanceArena {
    BalanceArena() : player(arena.AddPlayer(MonsterOptions().Named("player").At({0, 1, 0}))) {}

    ArenaBot& AddBot(const BalanceSystem::BotType& type, Vector3 at) {
        bots.push_back(arena.AddBot(MonsterOptions().Named("bot").At(at).Kinematic(),
                                    [&type](BotSetup& s) { s.type = &type; }));
        return bots.back();
    }
    // The balance over the bots added so far, as the location hands them over.
    void BuildTheBalance() {
        Engine::LifecycleHold hold(arena.engine);
        balance = BuildBalance(arena.scene, BalanceSetup{});
        balance.controller->_player = player.monster->hub;
        for (const ArenaBot& bot : bots) {
            balance.controller->_botBalancers.emplace_back(bot.built.balancer);
        }
    }
    // What the bot's next bite adds beyond the bite itself.
    float NextBonus(const ArenaBot& bot) {
        MonsterPointsCounter& counter = *bot.monster->counter;
        const float before = counter.PointsAmount();
        counter.Collect(nothing);
        return counter.PointsAmount() - before;
    }

    MonsterArena arena;
    ArenaPlayer player;
    // References stay valid as bots are added.
    std::deque<ArenaBot> bots;
    BuiltBalance balance;
    PointsCollectibleInfo& nothing = arena.Kind(0, 0.0f);
};

class BalanceTest : public ::testing::Test, protected BalanceArena {};

TEST(BalanceTopUpTest, EachChangeOfThePlayersPointsTopsALivingBotUpTowardItsMultiple) {
    struct Case {
        float player;
        float bot;
        float bonus;
    };
    // Multiples of exactly 1: the target is the player's points; at most 10 per top-up.
    const Case cases[] = {{100, 95, 5}, {100, 40, 10}, {0, 1, 0}, {100, 100, 0}, {100, 120, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << ", bot " << c.bot);
        BalanceArena match;
        ArenaBot& bot = match.AddBot(MakeBotType(match.arena.engine, 1.0f, 1.0f), {10, 1, 20});
        match.BuildTheBalance();
        match.arena.Frames(1);
        SetPoints(*bot.monster->counter, c.bot);
        SetPoints(*match.player.monster->counter, c.player);
        EXPECT_FLOAT_EQ(match.NextBonus(bot), c.bonus);
    }
}

TEST_F(BalanceTest, ALaterChangeReplacesThePendingTopUpAndADeadBotGetsNone) {
    const auto& type = MakeBotType(arena.engine, 1.0f, 1.0f, 0.25f);
    ArenaBot& living = AddBot(type, {10, 1, 20});
    ArenaBot& dead = AddBot(type, {20, 1, 20});
    BuildTheBalance();
    arena.Frames(1);
    SetPoints(*living.monster->counter, 95);
    SetPoints(*dead.monster->counter, 40);
    dead.monster->hub->Die();
    dead.built.brain->Die();

    SetPoints(*player.monster->counter, 100);
    SetPoints(*player.monster->counter, 97);
    EXPECT_FLOAT_EQ(NextBonus(living), 2.0f);
    dead.built.brain->OnRespawn();
    EXPECT_FLOAT_EQ(NextBonus(dead), 0.0f);
    // Dead or alive, both lose power at the reduction steps.
    balance.reducer->ReduceBotsPower();
    for (const ArenaBot* bot : {&living, &dead}) {
        EXPECT_FLOAT_EQ(bot->built.balancer->MinPower(), 0.75f);
        EXPECT_FLOAT_EQ(bot->built.balancer->MaxPower(), 0.75f);
    }
}

TEST_F(BalanceTest, TheMultiplesShrinkFromAMinuteAfterTheStartEveryTwoSecondsWithoutEnd) {
    ArenaBot& bot = AddBot(MakeBotType(arena.engine, 0.3f, 0.5f, 0.1f), {10, 1, 20});
    BuildTheBalance();
    arena.Frames(1);
    const BalanceSystem::BotBalancer& balancer = *bot.built.balancer;
    balance.controller->ActivateBalancing();
    balance.controller->ActivateBalancing();
    EXPECT_TRUE(balance.reducer->IsActive());
    arena.engine.Seconds(59.9f);
    EXPECT_FLOAT_EQ(balancer.MaxPower(), 0.5f);
    arena.engine.Seconds(0.2f);
    EXPECT_FLOAT_EQ(balancer.MaxPower(), 0.4f) << "one step, though balancing was started twice";
    arena.engine.Seconds(2.0f);
    EXPECT_FLOAT_EQ(balancer.MinPower(), 0.1f);
    EXPECT_FLOAT_EQ(balancer.MaxPower(), 0.3f);
    arena.engine.Seconds(8.0f);
    EXPECT_LT(balancer.MaxPower(), 0.0f);
    // Below zero no player's points make a target the bot has not reached.
    SetPoints(*player.monster->counter, 1000);
    EXPECT_FLOAT_EQ(NextBonus(bot), 0.0f);
    EXPECT_FALSE(balance.controller->BotKiller()->IsKilling()) << "the bot killer is off";
}

}  // namespace
}  // namespace ma::test
