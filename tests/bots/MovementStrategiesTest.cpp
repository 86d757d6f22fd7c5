#include <gtest/gtest.h>

#include "bots/BotBehaviour.h"
#include "bots/MoveTowardTarget.h"
#include "bots/RandomPatrolAroundMap.h"
#include "bots/RunAwayFromTarget.h"
#include "monster/MonsterMove.h"
#include "platform/SceneObject.h"
#include "support/MonsterArena.h"
#include "support/Printers.h"
#include "support/TestAssets.h"

// The bots' movement strategies, as the bot brain runs them on a bot of the game's builder.
namespace ma::test {
namespace {

constexpr Vector3 kBotAt{30.0f, 1.0f, 0.0f};

BotSetup& Patrol(BotSetup& setup, PatrolStrategy strategy, float rate) {
    // A disc of radius 0: every patrol point is its centre, so the aim is known.
    setup.patrol = {strategy, 0.0f, rate, {0.0f, 1.0f, 0.0f}};
    return setup;
}

// Frames until the mover first has a direction, counted from StartMoving; -1 if none within
// `limit`.
int FramesUntilMoving(MonsterArena& arena, const ArenaBot& bot, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        arena.Frames(1);
        if (bot.monster->mover->MovementDirection != Vector3::zero()) return frame;
    }
    return -1;
}

TEST(MovementStrategiesTest, RandomPointsPatrolStandsStillUntilMoreThanItsRateHasPassed) {
    MonsterArena arena;
    const ArenaBot bot = arena.AddBot(MonsterOptions().Named("bot").At(kBotAt), [](BotSetup& s) {
        Patrol(s, PatrolStrategy::RandomPointsPatrol, 0.51f);
    });
    arena.Frames(1);
    bot.built.brain->StartMoving();
    // The counter passes 0.51 s on the 27th call (0.52 s of frames before it).
    EXPECT_EQ(FramesUntilMoving(arena, bot, 40), 27);
    // Its point lies on the disc around the world origin, aimed at in three dimensions.
    EXPECT_EQ(bot.monster->mover->MovementDirection, (Vector3::zero() - kBotAt).normalized());
}

TEST(MovementStrategiesTest, RandomPatrolAroundMapWritesTheDirectionOnlyWhenItPicks) {
    MonsterArena arena;
    const ArenaBot bot = arena.AddBot(MonsterOptions().Named("bot").At(kBotAt), [](BotSetup& s) {
        Patrol(s, PatrolStrategy::RandomPatrolAroundMap, 1.0f);
    });
    auto& patrol = static_cast<RandomPatrolAroundMap&>(*bot.built.patrol);
    patrol._updateRateModifier = 0.0f;
    arena.Frames(1);
    BotBehaviour& brain = *bot.built.brain;
    Vector3& direction = bot.monster->mover->MovementDirection;
    brain.StartMoving();
    // The counter starts at the rate: with no spread the first pick comes once a frame has
    // passed, toward the disc's centre.
    EXPECT_EQ(FramesUntilMoving(arena, bot, 10), 2);
    EXPECT_EQ(direction, Vector3(-1.0f, 0.0f, 0.0f));

    arena.engine.Seconds(0.5f);
    brain.StopMoving();
    arena.engine.Seconds(2.0f);
    // Zeroed by the brain, the direction stays zero until the next pick, and the counter did
    // not advance while the strategy was not running: half the rate is still to go.
    brain.StartMoving();
    arena.engine.Seconds(0.4f);
    EXPECT_EQ(direction, Vector3::zero());
    arena.engine.Seconds(0.2f);
    EXPECT_NE(direction, Vector3::zero());
}

// The target strategies, chosen by the brain of a bot under way through its detection volume
// at the bot's next change of points: toward a target with fewer points, away from one with as many
// or more.
TEST(MovementStrategiesTest, TargetStrategiesEaseTowardTheirGoalAtTheReactionSpeed) {
    struct Case {
        const char* what;
        float botPoints;
        float otherPoints;
        Vector3 otherAt;
        float otherYaw;
        float frame;
        Vector3 direction;
    };
    const Case cases[] = {
        {"toward: 3 per second over 0.02 s is 6 % of the way",
         11,
         2,
         {5, 1, 0},
         0,
         0.02f,
         {0.06f, 0, 0}},
        {"toward: a frame of 0.5 s jumps to the goal", 11, 2, {5, 1, 0}, 0, 0.5f, {1, 0, 0}},
        {"toward: a target above gives a goal shorter than 1",
         11,
         2,
         {3, 4, 0},
         0,
         0.5f,
         {0.70710678f, 0, 0}},
        {"away: 5 per second over 0.02 s is 10 % of the target's facing",
         2,
         11,
         {5, 1, 0},
         -90,
         0.02f,
         {-0.1f, 0, 0}},
        {"away: as many points flee too, the way the target faces",
         11,
         11,
         {5, 1, 0},
         180,
         0.5f,
         {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonsterArena arena;
        const ArenaBot bot =
            arena.AddBot(MonsterOptions().Named("bot").At({0, 1, 0}).WithPoints(1).Kinematic(),
                         [](BotSetup& s) { s.detection = true; });
        ArenaMonster& other = arena.AddMonster(
            MonsterOptions().Named("other").At(c.otherAt).Kinematic().WithPoints(c.otherPoints));
        other.object->transform().SetLocalEulerAngles({0, c.otherYaw, 0});
        arena.Frames(1);
        ASSERT_EQ(bot.built.brain->Target(), other.hub);
        bot.built.brain->StartMoving();
        SetPoints(*bot.monster->counter, c.botPoints);
        const bool toward = c.otherPoints < c.botPoints;
        EXPECT_EQ(bot.built.brain->ActiveMovable(),
                  toward ? static_cast<Movable*>(bot.built.toward) : bot.built.away);

        bot.monster->mover->MovementDirection = Vector3::zero();
        arena.engine.frameSeconds = c.frame;
        arena.Frames(1);
        const Vector3 got = bot.monster->mover->MovementDirection;
        EXPECT_NEAR(got.x, c.direction.x, 1e-5f);
        EXPECT_NEAR(got.y, c.direction.y, 1e-5f);
        EXPECT_NEAR(got.z, c.direction.z, 1e-5f);
    }
}

}  // namespace
}  // namespace ma::test
