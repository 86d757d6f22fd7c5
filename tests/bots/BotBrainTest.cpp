/*
 * Runs bots frame by frame and checks which movement strategy their brain has active: none,
 * patrol, toward a target or away from it. The tests build a bot in the arena, start or stop its
 * brain, move other monsters into its way or its detection volume, and then read the active
 * strategy, the mover's direction and the recorded start and end events. Those events carry the
 * engine's time in milliseconds, and a frame lasts 20 ms, so expected stamps can be worked out
 * from the frames run. Steering by a target takes an order of calls: the monster comes near,
 * frames run, then the bot's own points change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bots/BotBehaviour.h"
#include "bots/MonsterDetection.h"
#include "bots/MoveTowardTarget.h"
#include "bots/RunAwayFromTarget.h"
#include "monster/MonsterController.h"
#include "monster/MonsterMove.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "progression/UpgradeSO.h"
#include "support/MonsterArena.h"
#include "support/Printers.h"
#include "support/TestAssets.h"
#include "support/Timeline.h"

// The bot brain on bots of the game's builder, in an arena on the physics world.
namespace ma::test {
namespace {

// Out of reach of the detection volumes used below: a monster moved here counts as having left,
// and one created here is not noticed until it is moved.
constexpr Vector3 kFar{80.0f, 1.0f, 80.0f};

// Fixture with one arena per test. The timeline is built from the arena's engine, and members are
// initialised in the order they are declared, so the arena has to stay declared before the
// timeline.
class BotBrainTest : public ::testing::Test {
protected:
    // A detection volume has to be asked for; otherwise the brain gets no target and the built
    // detection pointer is null.
    ArenaBot AddBot(float points, Vector3 at = {0, 1, 0}, bool detection = false) {
        return arena.AddBot(MonsterOptions().Named("bot").At(at).WithPoints(points),
                            [detection](BotSetup& s) { s.detection = detection; });
    }
    // Follows the brain's moves from now on.
    void Watch(BotBehaviour& brain) {
        // What happened before this call is not recorded. Tests that call it after StartMoving
        // therefore do not list that first start in their expectations.
        timeline.Watch(brain.MoveStarted, "move started");
        timeline.Watch(brain.MoveEnded, "move ended");
    }
    // Places the physics body directly, without walking it there. Callers run frames afterwards so
    // that contacts and volume entries come about before they are checked.
    static void MoveTo(ArenaMonster& monster, Vector3 at) { monster.body->SetPosition(at); }

    MonsterArena arena;
    Timeline timeline{arena.engine};
};

TEST_F(BotBrainTest, StandsStillUntilStartMovingAndAgainAfterStopMoving) {
    const ArenaBot bot = AddBot(3);
    BotBehaviour& brain = *bot.built.brain;
    Watch(brain);
    arena.engine.Seconds(3.0f);
    // Compared exactly, without a tolerance: before the start the bot must not drift at all.
    EXPECT_EQ(bot.monster->object->transform().position(), Vector3(0, 1, 0));
    EXPECT_EQ(brain.ActiveMovable(), nullptr);

    brain.StartMoving();
    arena.engine.Seconds(3.0f);
    EXPECT_EQ(brain.ActiveMovable(), bot.built.patrol);
    EXPECT_GT(Vector3::Distance(bot.monster->object->transform().position(), {0, 1, 0}), 1.0f);

    brain.StopMoving();
    // The direction is zeroed within the StopMoving call, with no frame in between, but the body
    // may still coast. Hence one second passes before the resting place is noted, and a further
    // second shows that it holds.
    EXPECT_EQ(bot.monster->mover->MovementDirection, Vector3::zero());
    arena.engine.Seconds(1.0f);
    const Vector3 stopped = bot.monster->object->transform().position();
    arena.engine.Seconds(1.0f);
    EXPECT_LT(Vector3::Distance(bot.monster->object->transform().position(), stopped), 0.01f);
    // The start comes after the first 3 s and the stop after 3 s more; the two seconds run after
    // the stop add no event.
    EXPECT_EQ(timeline.Take(),
              (std::vector<std::string>{"move started @3000", "move ended @6000"}));
}

TEST_F(BotBrainTest, AfterKillingThePlayerItCelebratesForOneSecondThenPatrolsAgain) {
    const ArenaBot bot = AddBot(20);
    const ArenaPlayer player = arena.AddPlayer(MonsterOptions().Named("player").At(kFar));
    BotBehaviour& brain = *bot.built.brain;
    arena.Frames(1);
    brain.StartMoving();
    // Watching begins after StartMoving, so the timeline holds just what follows from the kill and
    // the stop.
    Watch(brain);
    arena.Frames(10);
    // Put in its way, the player, with fewer points, is eaten.
    MoveTo(*player.monster, bot.monster->object->transform().position());
    ASSERT_TRUE(arena.engine.RunUntil([&] { return !player.monster->Alive(); }, 1.0f));
    // The kill comes at whichever frame the contact is noticed, so the later times are counted
    // from here and not from a fixed moment.
    const int killedAt = arena.engine.NowMs();
    EXPECT_TRUE(arena.engine.logged().Contains("bot killed player!"));
    EXPECT_EQ(bot.monster->animator->currentState(), "Win");
    // The kill itself takes the active strategy away and zeroes the direction, yet raises no end
    // event: the only one recorded below comes from the explicit stop half a second later.
    EXPECT_EQ(brain.ActiveMovable(), nullptr);
    EXPECT_EQ(bot.monster->mover->MovementDirection, Vector3::zero());

    // A stop in the meantime does not cancel the return to patrolling.
    arena.engine.Seconds(0.5f);
    brain.StopMoving();
    // Runs 100 ms past the full second, so the return to patrolling, due 1000 ms after the kill,
    // has happened by then.
    arena.engine.RunToMs(killedAt + 1100);
    EXPECT_EQ(brain.ActiveMovable(), bot.built.patrol);
    EXPECT_EQ(timeline.Take(),
              (std::vector<std::string>{"move ended @" + std::to_string(killedAt + 500),
                                        "move started @" + std::to_string(killedAt + 1000)}));
}

TEST_F(BotBrainTest, AfterKillingABotItKeepsPatrolling) {
    const ArenaBot bot = AddBot(20);
    const ArenaBot victim = AddBot(5, kFar);
    BotBehaviour& brain = *bot.built.brain;
    arena.Frames(1);
    brain.StartMoving();
    Watch(brain);
    arena.Frames(10);
    MoveTo(*victim.monster, bot.monster->object->transform().position());
    ASSERT_TRUE(arena.engine.RunUntil([&] { return !victim.monster->Alive(); }, 1.0f));
    arena.engine.Seconds(2.0f);
    EXPECT_EQ(bot.monster->killed, std::vector<MonsterController*>{victim.monster->hub});
    EXPECT_EQ(brain.ActiveMovable(), bot.built.patrol);
    // No end and no start: eating a bot does not interrupt the patrol even briefly, and the two
    // seconds run before would have shown a pause like the one after a player.
    EXPECT_TRUE(timeline.Take().empty());
    EXPECT_FALSE(arena.engine.logged().Contains("killed player!"));
}

TEST_F(BotBrainTest, DiesWithItsParentAndRespawnsWithItsDefaultPointsPatrolling) {
    const ArenaBot bot = AddBot(3);
    BotBehaviour& brain = *bot.built.brain;
    arena.Frames(1);
    // Raised well above the starting 3, so that the 3 points found after the respawn can only be a
    // reset and not the old amount kept.
    SetPoints(*bot.monster->counter, 40);
    bot.monster->hub->Die();
    brain.Die();
    EXPECT_FALSE(bot.built.root->activeSelf());
    Watch(brain);
    arena.engine.Seconds(2.0f);

    brain.OnRespawn();
    EXPECT_TRUE(bot.built.root->activeSelf());
    EXPECT_TRUE(bot.monster->Alive());
    EXPECT_EQ(bot.monster->Points(), 3.0f);
    EXPECT_EQ(bot.monster->respawned, 1);
    EXPECT_EQ(brain.ActiveMovable(), bot.built.patrol);
    // The stamp is one frame of 20 ms plus the 2 s spent dead. StartMoving is not called in this
    // test, so OnRespawn alone sets the bot patrolling.
    EXPECT_EQ(timeline.Take(), std::vector<std::string>{"move started @2020"});
}

TEST_F(BotBrainTest, ThePowerUpgradeDrawsEachStartBetweenOneAndItsValue) {
    UpgradeSO& power = *arena.content.progression.powerUpgrade;
    // Shifts the upgrade's own number by what its value lacks to 4. With a value of 2.5 and a
    // number of 0.5, say, the new number is 4 - 2.5 + 0.5 = 2. This works only while the value
    // rises one for one with the number, which the assertion after it checks.
    power._upgradeN = 4.0f - power.Value() + power._upgradeN;
    ASSERT_EQ(power.Value(), 4.0f);
    const ArenaBot bot = AddBot(3);
    arena.Frames(1);
    std::vector<float> starts;
    for (int i = 0; i < 20; ++i) {
        bot.built.brain->PowerUpgrade();
        const float start = bot.monster->counter->DefaultPointsAmount;
        EXPECT_GE(start, 1.0f);
        EXPECT_LE(start, 4.0f);
        // The draw becomes the current points as well as the default, without waiting for a frame.
        EXPECT_EQ(bot.monster->Points(), start);
        starts.push_back(start);
    }
    // Twenty draws that all came out equal would satisfy the range checks too, so the smallest and
    // the largest must differ.
    EXPECT_NE(*std::min_element(starts.begin(), starts.end()),
              *std::max_element(starts.begin(), starts.end()));
}

// Without a detection volume (the default) a bot only patrols; with one it turns to the last
// monster that came near and back to patrolling when that one leaves or dies.
TEST_F(BotBrainTest, ADetectionVolumeMakesTheBotChaseAndFleeWithoutOneItOnlyPatrols) {
    const ArenaBot plain = AddBot(10, {-40, 1, 0});
    const ArenaBot hunter = AddBot(10, {40, 1, 0}, true);
    ArenaMonster& near =
        arena.AddMonster(MonsterOptions().Named("near").At({0, 1, 60}).Kinematic());
    arena.Frames(1);
    plain.built.brain->StartMoving();
    hunter.built.brain->StartMoving();
    EXPECT_EQ(plain.built.detection, nullptr);
    ASSERT_NE(hunter.built.detection, nullptr);

    for (const ArenaBot* bot : {&plain, &hunter}) {
        // Measured from where the bot is now, since it has been patrolling since the start. The
        // same monster visits the plain bot first and then the hunter, which leaves it beside the
        // hunter for the checks below.
        MoveTo(near, bot->monster->object->transform().position() + Vector3{5, 0, 0});
        arena.Frames(2);
        // The change of points makes the brain weigh itself against its target; 12 is more than
        // the other monster has, so the hunter goes toward it.
        SetPoints(*bot->monster->counter, 12);
    }
    EXPECT_EQ(plain.built.brain->Target(), nullptr);
    EXPECT_EQ(plain.built.brain->ActiveMovable(), plain.built.patrol);
    EXPECT_EQ(hunter.built.brain->Target(), near.hub);
    EXPECT_EQ(hunter.built.brain->ActiveMovable(), hunter.built.toward);
    // Now bigger than the bot: the next change of the bot's points turns it away.
    SetPoints(*near.counter, 30);
    SetPoints(*hunter.monster->counter, 13);
    EXPECT_EQ(hunter.built.brain->ActiveMovable(), hunter.built.away);

    MoveTo(near, kFar);
    arena.Frames(2);
    EXPECT_EQ(hunter.built.brain->Target(), nullptr);
    EXPECT_EQ(hunter.built.brain->ActiveMovable(), hunter.built.patrol);
    // Gone, the target no longer steers the bot.
    SetPoints(*hunter.monster->counter, 14);
    EXPECT_EQ(hunter.built.brain->ActiveMovable(), hunter.built.patrol);

    MoveTo(near, hunter.monster->object->transform().position() + Vector3{5, 0, 0});
    arena.Frames(2);
    // With 40 points against 30 the bot is the bigger one again, so the target is chased before it
    // dies.
    SetPoints(*hunter.monster->counter, 40);
    ASSERT_EQ(hunter.built.brain->ActiveMovable(), hunter.built.toward);
    near.hub->Die();
    // Checked without running a frame: the target's death reaches the brain within the Die call.
    EXPECT_EQ(hunter.built.brain->Target(), nullptr);
    EXPECT_EQ(hunter.built.brain->ActiveMovable(), hunter.built.patrol);
}

// Its volume does not set a standing bot going: not before the start, not once it is stopped.
TEST_F(BotBrainTest, AStandingBotKeepsStandingWhateverComesNearAndGoes) {
    const ArenaBot bot = AddBot(10, {0, 1, 0}, true);
    ArenaMonster& other =
        arena.AddMonster(MonsterOptions().Named("other").At(kFar).Kinematic().WithPoints(1));
    BotBehaviour& brain = *bot.built.brain;
    arena.Frames(1);
    // One visit: the other monster comes within the volume, the bot's points change, and the
    // monster leaves. The brain keeps track of the target throughout, but no strategy may become
    // active. The single point added is what would make a bot under way choose one.
    const auto comeAndGo = [&] {
        MoveTo(other, bot.monster->object->transform().position() + Vector3{3, 0, 0});
        arena.Frames(2);
        EXPECT_EQ(brain.Target(), &*other.hub);
        SetPoints(*bot.monster->counter, bot.monster->Points() + 1);
        EXPECT_EQ(brain.ActiveMovable(), nullptr);
        MoveTo(other, kFar);
        arena.Frames(2);
        EXPECT_EQ(brain.Target(), nullptr);
        EXPECT_EQ(brain.ActiveMovable(), nullptr);
        // On the ground: its growth with the points lifts it.
        const auto ground = [&] {
            const Vector3 at = bot.monster->object->transform().position();
            return Vector3{at.x, 0, at.z};
        };
        const Vector3 at = ground();
        arena.engine.Seconds(1.0f);
        EXPECT_LT(Vector3::Distance(ground(), at), 0.01f);
    };
    {
        SCOPED_TRACE("before the start");
        comeAndGo();
    }

    // Under way, the same comings and goings steer it.
    brain.StartMoving();
    MoveTo(other, bot.monster->object->transform().position() + Vector3{3, 0, 0});
    arena.Frames(2);
    SetPoints(*bot.monster->counter, bot.monster->Points() + 1);
    EXPECT_EQ(brain.ActiveMovable(), bot.built.toward);
    MoveTo(other, kFar);
    arena.Frames(2);
    EXPECT_EQ(brain.ActiveMovable(), bot.built.patrol);

    brain.StopMoving();
    arena.engine.Seconds(1.0f);  // till it has coasted to a stand
    {
        SCOPED_TRACE("stopped");
        comeAndGo();
    }
}

TEST_F(BotBrainTest, TheVolumeReportsTheLastMonsterInAndItsLeavingButNeverItsOwnMonster) {
    const ArenaBot bot = AddBot(10, {0, 1, 0}, true);
    ArenaMonster& a = arena.AddMonster(MonsterOptions().Named("a").At(kFar).Kinematic());
    ArenaMonster& b = arena.AddMonster(MonsterOptions().Named("b").At({-80, 1, -80}).Kinematic());
    MonsterDetection& volume = *bot.built.detection;
    std::vector<MonsterController*> detected;
    int left = 0;
    // Declared after the vector and the counter that the listeners capture, so it is destroyed
    // before them.
    ListenerScope scope;
    volume.Detected.AddListener([&](MonsterController& m) { detected.push_back(&m); }, &scope);
    volume.Left.AddListener([&] { ++left; }, &scope);
    arena.Frames(2);
    EXPECT_TRUE(detected.empty()) << "the volume sits on its own monster from the start";

    MoveTo(a, {4, 1, 0});
    arena.Frames(2);
    MoveTo(b, {-4, 1, 0});
    arena.Frames(2);
    EXPECT_EQ(volume.DetectedMonster(), b.hub);
    MoveTo(a, kFar);
    arena.Frames(2);
    // The first monster's leaving goes unreported because the second one has replaced it as the
    // detected monster; only the departure of the current one counts.
    EXPECT_EQ(left, 0);
    MoveTo(b, {-80, 1, -80});
    arena.Frames(2);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(volume.DetectedMonster(), nullptr);
    EXPECT_EQ(detected, (std::vector<MonsterController*>{a.hub, b.hub}));
}

TEST_F(BotBrainTest, AChosenStrategyCanTakeOverAfterADelay) {
    const ArenaBot bot = AddBot(3);
    BotBehaviour& brain = *bot.built.brain;
    arena.Frames(1);
    brain.SetActiveMovableSmoothly(*bot.built.away, 0.5f);
    // The two waits bracket the delay: 0.48 s is 24 frames, just short of 0.5 s, and 0.04 s more
    // makes 26 frames, just past it.
    arena.engine.Seconds(0.48f);
    EXPECT_EQ(brain.ActiveMovable(), nullptr);
    arena.engine.Seconds(0.04f);
    EXPECT_EQ(brain.ActiveMovable(), bot.built.away);
}

}  // namespace
}  // namespace ma::test
