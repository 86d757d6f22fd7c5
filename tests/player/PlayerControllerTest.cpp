/*
 * Puts a player and a bot into an arena and checks what the player's controller adds to an
 * ordinary monster: vibration, a punch on lifting the finger, upgrades, the win pose and being
 * recognised as the player. Each test makes its own PlayerScene and calls Build, then Start. It
 * then acts through simulated input, a clock set by hand and counted frames, and reads the outcome
 * from the device, the animator and the monster's parts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "collectibles/PointsCollectible.h"
#include "monster/MonsterController.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterMove.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PlayerController.h"
#include "monster/PlayerMove.h"
#include "monster/PowerUpgrade.h"
#include "platform/DateTime.h"
#include "platform/Preferences.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "progression/UpgradeSO.h"
#include "support/MonsterArena.h"
#include "support/Printers.h"

namespace ma::test {
namespace {

// The bot and the point the player is moved to have the same height, so the distances in these
// tests are horizontal.
constexpr Vector3 kHome{0, 1, 0};

// The player as the location's builder makes it, and a bot beside it. The power upgrade starts
// the player with 12 points, the move speed upgrade adds 2 to the speed each time.
struct PlayerScene {
    // Call once, before Start. Tuning values are written before the player is added. The speed
    // limit of 30 lies well above the 11 that two upgrades reach from 7, so it does not affect the
    // expected speeds.
    void Build(bool enableJumpPunch = true) {
        UpgradeSO& power = *arena.content.progression.powerUpgrade;
        UpgradeSO& moveSpeed = *arena.content.progression.moveSpeedUpgrade;
        power._upgradeN = 12;
        power._upgradeM = 0;
        moveSpeed._upgradeN = 2;
        moveSpeed._upgradeM = 0;
        arena.content.monster.tuning.baseMoveSpeed = 7;
        arena.content.monster.tuning.maxSpeed = 30;
        ArenaPlayer built = arena.AddPlayer(
            MonsterOptions().Named("player").At(kHome).Varied([enableJumpPunch](BuiltMonster& m) {
                m.body->isKinematic = true;
                // The builder hands over the monster, but the controller sits on its parent
                // object, hence the step up.
                m.object->parent()->GetComponent<PlayerController>()->_enableJumpPunch =
                    enableJumpPunch;
            }));
        controller = built.built.controller;
        mover = built.built.monster.mover;
        player = built.monster;
        bot = &arena.AddMonster(MonsterOptions().Named("bot").At({20, 1, 0}).WithPoints(5));
    }
    // A fixed time keeps the vibration spacing independent of the machine's clock. It is set
    // before the first frame so that nothing runs on another time.
    void Start() {
        arena.engine.clock().Set(DateTime(2026, 3, 1, 12, 0, 0));
        arena.Frames(1);
    }
    const std::vector<std::int64_t>& Vibrations() { return arena.engine.device().vibrations(); }
    void LevelUp() { player->hub->SizeUp(1); }
    // A frame runs between press and release so that the finger is seen down before it is seen
    // lifted.
    void LiftFinger() {
        arena.engine.input().Press({100, 100});
        arena.Frames(1);
        arena.engine.input().Release();
        arena.Frames(1);
    }

    MonsterArena arena;
    // Null until Build has run. Afterwards these point to things made in the arena above, so they
    // must not be used once the scene is gone.
    PlayerController* controller = nullptr;
    MonsterMove* mover = nullptr;
    ArenaMonster* player = nullptr;
    ArenaMonster* bot = nullptr;
};

// The times of the level-ups after the first are 0.3 s, which is dropped, and 0.3 + 0.19 + 0.01 =
// 0.5 s, which passes. The limit itself therefore already allows a new vibration.
TEST(PlayerControllerTest, VibratesOnLevelUpsAndKillsAtMostOnceInHalfASecond) {
    PlayerScene s;
    s.Build();
    s.Start();
    EXPECT_TRUE(s.Vibrations().empty());
    s.LevelUp();
    EXPECT_EQ(s.Vibrations(), (std::vector<std::int64_t>{15}));
    s.arena.engine.clock().Advance(0.3);
    s.LevelUp();  // dropped, not queued
    EXPECT_EQ(s.Vibrations().size(), 1u);
    s.arena.engine.clock().Advance(0.19);
    s.arena.Frames(10);
    EXPECT_EQ(s.Vibrations().size(), 1u);
    s.arena.engine.clock().Advance(0.01);  // half a second after the first
    s.LevelUp();
    EXPECT_EQ(s.Vibrations().size(), 2u);

    // A full second ends the waiting time, so the kill is not swallowed by the level-up before it.
    // The player is then put two units from the bot and gets three frames to kill it.
    s.arena.engine.clock().Advance(1);
    s.player->body->MovePosition({18, 1, 0});
    s.arena.Frames(3);
    ASSERT_FALSE(s.bot->Alive());
    EXPECT_EQ(s.Vibrations().size(), 3u);
}

// The level-ups are a second apart, so the silence comes from the switch and not from the
// half-second limit. The switch is turned off after Start, so it has to be read later than
// start-up.
TEST(PlayerControllerTest, StaysSilentWhileVibrationIsSwitchedOff) {
    PlayerScene s;
    s.Build();
    s.Start();
    s.arena.engine.device().vibrationEnabled = false;
    s.LevelUp();
    s.arena.engine.clock().Advance(1);
    s.LevelUp();
    EXPECT_TRUE(s.Vibrations().empty());
}

// The prop stands 1.8 units away, out of reach without the punch, as the disabled pass shows.
// Upgrades are not confirmed here, so the player has 1 point, and taking the prop brings it to 5.
TEST(PlayerControllerTest, LiftingTheFingerLaunchesAJumpPunchUnlessSwitchedOff) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        PlayerScene s;
        s.Build(enabled);
        ArenaProp& prop = s.arena.AddProp(s.arena.Kind(0, 4), kHome + Vector3(1.8f, 0, 0));
        s.Start();
        s.LiftFinger();
        EXPECT_EQ(s.player->animator->IsTriggerSet(kModelJumpPunch), enabled);
        s.arena.Frames(30);
        EXPECT_EQ(prop.Taken(), enabled);
        EXPECT_FLOAT_EQ(s.player->Points(), enabled ? 5 : 1);
    }
}

// Points are set while speed is added: two confirmations leave the points at 12 but take the speed
// from 7 to 9 to 11. The change event is raised each time, even when the second call leaves the
// amount as it was.
TEST(PlayerControllerTest, ConfirmedUpgradesSetThePowerAndAddTheMoveSpeedEachTime) {
    PlayerScene s;
    s.Build();
    s.Start();
    int changes = 0;
    s.player->counter->PointsAmountChanged.AddListener([&] { ++changes; });

    s.controller->ComfirmUpgrades();
    EXPECT_FLOAT_EQ(s.player->counter->DefaultPointsAmount, 12);
    EXPECT_FLOAT_EQ(s.player->Points(), 12);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(s.player->level->CurrentLevelIndex(), 1);
    EXPECT_FLOAT_EQ(s.mover->BaseMoveSpeed(), 9);
    EXPECT_FLOAT_EQ(s.mover->ActualMoveSpeed(), 9);

    s.controller->ComfirmUpgrades();
    EXPECT_FLOAT_EQ(s.player->Points(), 12);
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(s.mover->BaseMoveSpeed(), 11);
}

// The pose starts at once but the turn takes time. The two checks enclose its end: more than one
// degree is left after 6 frames, and practically nothing after 13.
TEST(PlayerControllerTest, WinPlaysThePoseAndTurnsToTheWinRotation) {
    PlayerScene s;
    s.Build();
    s.Start();
    s.controller->Win();
    EXPECT_EQ(s.player->animator->currentState(), "Win");
    const Quaternion target = Quaternion::Euler(0, 180, 0);
    s.arena.Frames(6);
    EXPECT_GT(Quaternion::Angle(s.player->object->transform().localRotation(), target), 1.0f);
    s.arena.Frames(7);
    EXPECT_LT(Quaternion::Angle(s.player->object->transform().localRotation(), target), 0.01f);
}

TEST(PlayerControllerTest, ThePlayerIsTheMonsterUnderThePlayerController) {
    PlayerScene s;
    s.Build();
    s.Start();
    EXPECT_EQ(s.controller->MonsterController(), s.player->hub);
    EXPECT_TRUE(IsPlayer(*s.player->hub));
    EXPECT_FALSE(IsPlayer(*s.bot->hub));
}

}  // namespace
}  // namespace ma::test
