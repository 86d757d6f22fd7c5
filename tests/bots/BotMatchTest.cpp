#include <gtest/gtest.h>

#include <vector>

#include "bots/BalanceController.h"
#include "bots/BotBehaviour.h"
#include "bots/BotKillTimer.h"
#include "foundations/IntValue.h"
#include "foundations/TransformVisibility.h"
#include "match/GameConditionReporter.h"
#include "monster/MonsterController.h"
#include "monster/MonsterMove.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "support/Printers.h"
#include "support/TestContent.h"
#include "support/TestEngine.h"

// Bots in the shipped City, built and wired as the game does it, through real frames.
namespace ma::test {
namespace {

class BotMatchTest : public ::testing::Test {
protected:
    BotMatchTest() : content(LoadShippedContent(engine)), layout(content.locations.at("City")) {}

    void Build() { location = BuildLocation(engine, content, layout); }
    static Vector3 PositionOf(const BuiltBot& bot) {
        return bot.monster.object->transform().position();
    }
    static bool Alive(const BuiltBot& bot) { return bot.monster.object->activeInHierarchy(); }

    TestEngine engine;
    GameContent content;
    LocationLayout layout;
    BuiltLocation location;
};

TEST_F(BotMatchTest, BotsStandStillUntilTheCountdownEndsThenRoamTheMapAndEat) {
    Build();
    ASSERT_GE(location.bots.size(), 3u);
    engine.Frames(1);
    std::vector<Vector3> spawns;
    std::vector<float> starts;
    for (const BuiltBot& bot : location.bots) {
        spawns.push_back(PositionOf(bot));
        starts.push_back(bot.monster.counter->DefaultPointsAmount);
    }
    // The countdown is three seconds long.
    engine.Seconds(2.9f);
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        EXPECT_EQ(PositionOf(location.bots[i]), spawns[i]) << location.bots[i].root->name();
    }

    const MapRect map = layout.map;
    int outside = 0;
    engine.beforeFrame = [&] {
        for (const BuiltBot& bot : location.bots) outside += map.Contains(PositionOf(bot)) ? 0 : 1;
    };
    engine.Seconds(60.0f);
    EXPECT_EQ(outside, 0);
    int roamed = 0;
    int ate = 0;
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        const BuiltBot& bot = location.bots[i];
        roamed += Vector3::Distance(PositionOf(bot), spawns[i]) > 10.0f ? 1 : 0;
        ate += bot.monster.counter->PointsAmount() > starts[i] ? 1 : 0;
    }
    EXPECT_GE(roamed, 3);
    EXPECT_GE(ate, 3);

    // At the end of the match they stand.
    location.flow.reporter->LevelEnd();
    for (const BuiltBot& bot : location.bots) {
        EXPECT_EQ(bot.brain->ActiveMovable(), nullptr) << bot.root->name();
        EXPECT_EQ(bot.monster.mover->MovementDirection, Vector3::zero());
    }
}

// Three bots that stand still once the match is on, so the test decides which are seen.
class BotKillerTest : public BotMatchTest {
protected:
    void SetUp() override {
        layout.bots.bots.resize(3);
        layout.bots.killer = true;
        content.bots.balance.disableOnMonsterAliveAmount = 2;
        // Long enough for many attempts: the end of the match would stop the game.
        content.match.timers.match->SetValue(1000);
        // A removed bot stays away.
        content.roster.respawnSeconds = 1000.0f;
        Build();
        engine.Seconds(3.1f);
        for (const BuiltBot& bot : location.bots) bot.brain->StopMoving();
        // Around the player, where the camera looks.
        const Vector3 player = location.player.monster.object->transform().position();
        const Vector3 around[] = {{-5, 0, 3}, {5, 0, 3}, {0, 0, 6}};
        for (std::size_t i = 0; i < 3; ++i) {
            location.bots[i].monster.body->SetPosition(player + around[i]);
        }
        engine.Seconds(0.5f);
        killer = location.balance.killer;
    }
    // On the far side of the map from the player, one near each corner there.
    void PutOutOfSight(const BuiltBot& one, const BuiltBot& other) const {
        const float x = location.player.monster.object->transform().position().x > 0 ? -50 : 50;
        one.monster.body->SetPosition({x, 1, 50});
        other.monster.body->SetPosition({x, 1, -50});
    }
    int AliveCount() const {
        int alive = 0;
        for (const BuiltBot& bot : location.bots) alive += Alive(bot) ? 1 : 0;
        return alive;
    }

    BalanceSystem::BotKillTimer* killer = nullptr;
};

TEST_F(BotKillerTest, RemovesOnlyBotsOffScreenAndStopsWithTwoLeft) {
    for (const BuiltBot& bot : location.bots) {
        ASSERT_TRUE(TransformVisibility::IsOnScreen(bot.monster.object->transform()));
    }
    ASSERT_TRUE(killer->IsKilling());
    // Every bot it picks is in sight: nobody dies, and it keeps trying.
    engine.Seconds(80.0f);
    EXPECT_EQ(AliveCount(), 3);
    EXPECT_TRUE(killer->IsKilling());

    // Two of them out of sight: one of those two goes; then two are left and it stops.
    PutOutOfSight(location.bots[1], location.bots[2]);
    ASSERT_TRUE(engine.RunUntil([&] { return AliveCount() == 2; }, 120.0f));
    EXPECT_TRUE(Alive(location.bots[0]));
    ASSERT_TRUE(engine.RunUntil([&] { return !killer->IsKilling(); }, 30.0f));
    EXPECT_FALSE(killer->AllowKill());
    engine.Seconds(60.0f);
    EXPECT_EQ(AliveCount(), 2);
}

TEST_F(BotKillerTest, AStopEndsTheLastRoutineStartedAndTheOtherAfterItsCurrentAttempt) {
    // So low that a routine left running would kill both bots out of sight.
    killer->_disableOnMonsterAliveAmount = 0;
    killer->StartKilling();
    EXPECT_TRUE(killer->IsKilling());
    killer->StopKilling();
    EXPECT_FALSE(killer->IsKilling());
    EXPECT_FALSE(killer->AllowKill());
    PutOutOfSight(location.bots[1], location.bots[2]);
    // The routine the match started, whose handle was replaced, finishes the attempt it waits
    // for and then ends.
    engine.Seconds(120.0f);
    EXPECT_GE(AliveCount(), 2);
    EXPECT_TRUE(Alive(location.bots[0]));
}

}  // namespace
}  // namespace ma::test
