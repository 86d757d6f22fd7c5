#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "combat/CombatArena.h"
#include "monster/MonsterMove.h"
#include "monster/PlayerController.h"
#include "monster/PlayerMove.h"
#include "monster/PowerUpgrade.h"
#include "platform/DateTime.h"
#include "platform/Preferences.h"
#include "platform/Quaternion.h"
#include "progression/UpgradeSO.h"
#include "support/Printers.h"

namespace ma::test {
namespace {

constexpr Vector3 kHome{0, 1, 0};

// The player as the location's builder makes it: controller, finger and power upgrade on a
// parent object, the monster (with its mover) below it; and a bot beside it.
struct PlayerScene {
    void Build(bool enableJumpPunch = true) {
        power._upgradeN = 12;
        moveSpeed._upgradeN = 2;
        Engine::LifecycleHold hold(arena.engine);
        SceneObject& root = arena.scene.CreateObject("player");
        playerMove = &root.AddComponent<PlayerMove>();
        controller = &root.AddComponent<PlayerController>();
        controller->_enableJumpPunch = enableJumpPunch;
        controller->_winRotation = {0, 180, 0};
        auto& powerUpgrade = root.AddComponent<PowerUpgrade>();
        powerUpgrade._upgradeSO = &power;
        controller->_powerUpgrade = &powerUpgrade;
        controller->_moveSpeedUpgrade = &moveSpeed;
        player = &arena.AddMonster(
            MonsterOptions().Named("player").At(kHome).Kinematic().Under(root).WithParts(
                [this](SceneObject& o) {
                    mover = &o.AddComponent<MonsterMove>();
                    mover->_minX = mover->_minZ = -100;
                    mover->_maxX = mover->_maxZ = 100;
                    mover->_baseMoveSpeed = 7;
                    mover->_maxSpeed = 30;
                }));
        playerMove->_moveHandler = mover;
        controller->_monsterController = player->hub;
        bot = &arena.AddMonster(MonsterOptions().Named("bot").At({20, 1, 0}).WithPoints(5));
    }
    void Start() {
        arena.engine.clock().Set(DateTime(2026, 3, 1, 12, 0, 0));
        arena.Frames(1);
    }
    const std::vector<std::int64_t>& Vibrations() { return arena.engine.device().vibrations(); }
    void LevelUp() { player->hub->SizeUp(1); }
    void LiftFinger() {
        arena.engine.input().Press({100, 100});
        arena.Frames(1);
        arena.engine.input().Release();
        arena.Frames(1);
    }

    CombatArena arena;
    UpgradeSO& power = arena.engine.assets().Create<UpgradeSO>("power", arena.engine.preferences(),
                                                               arena.engine.log());
    UpgradeSO& moveSpeed = arena.engine.assets().Create<UpgradeSO>(
        "move speed", arena.engine.preferences(), arena.engine.log());
    PlayerMove* playerMove = nullptr;
    PlayerController* controller = nullptr;
    MonsterMove* mover = nullptr;
    ArenaMonster* player = nullptr;
    ArenaMonster* bot = nullptr;
};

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

    s.arena.engine.clock().Advance(1);
    s.player->body->MovePosition({18, 1, 0});
    s.arena.Frames(3);
    ASSERT_FALSE(s.bot->Alive());
    EXPECT_EQ(s.Vibrations().size(), 3u);
}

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

TEST(PlayerControllerTest, LiftingTheFingerLaunchesAJumpPunchUnlessSwitchedOff) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        PlayerScene s;
        s.Build(enabled);
        SceneObject& prop = s.arena.AddCollectible(s.arena.Kind(0, 4), kHome + Vector3(1.8f, 0, 0));
        s.Start();
        s.LiftFinger();
        EXPECT_EQ(s.player->animator->IsTriggerSet(kJumpPunch), enabled);
        s.arena.Frames(30);
        EXPECT_EQ(prop.activeSelf(), !enabled);
        EXPECT_FLOAT_EQ(s.player->Points(), enabled ? 5 : 1);
    }
}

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
