#pragma once

#include <vector>

#include "scenes/BotsContent.h"
#include "scenes/MonsterBuilder.h"

namespace BalanceSystem {
class BalanceController;
class BotBalancer;
class BotKillTimer;
class BotPowerReducer;
class BotType;
}  // namespace BalanceSystem

namespace ma {

class BotBehaviour;
class MonsterDetection;
class Movable;
class MoveTowardTarget;
class RunAwayFromTarget;
class Scene;
class SceneObject;
class UpgradeSO;
struct GameContent;

// Everything BuildBot reads.
struct BotSetup {
    MonsterSetup monster;
    // Bounds the bot's starting points.
    UpgradeSO* powerUpgrade = nullptr;
    PatrolSettings patrol;
    const BalanceSystem::BotType* type = nullptr;
    float maxPointsAddValue = 10.0f;
    float moveTowardReactionSpeed = 3.0f;
    float runAwayReactionSpeed = 5.0f;
    // With a detection volume of this radius (at the bot's first level) the bot chases and
    // flees; without one it only patrols.
    bool detection = false;
    float detectionRadius = 1.0f;
};

// The bot `bot` of a location on `map`, with the content's monster, power upgrade and tuning.
BotSetup BotSetupFrom(const GameContent& content, const MapRect& map, const BotPlacement& bot);

struct BuiltBot {
    // The bot's parent object, inactive while the bot is dead: the brain, its strategies and
    // its balancer, with the monster below.
    SceneObject* root = nullptr;
    BotBehaviour* brain = nullptr;
    Movable* patrol = nullptr;
    MoveTowardTarget* toward = nullptr;
    RunAwayFromTarget* away = nullptr;
    BalanceSystem::BotBalancer* balancer = nullptr;
    // None without a detection volume; otherwise on its own body below the monster.
    MonsterDetection* detection = nullptr;
    BuiltMonster monster;
};

// A bot with its root named after its monster. Call inside an Engine::LifecycleHold.
BuiltBot BuildBot(Scene& scene, const BotSetup& setup);

// Everything BuildBalance reads.
struct BalanceSetup {
    BalanceTuning tuning;
    bool enableBotKiller = false;
};

BalanceSetup BalanceSetupFrom(const GameContent& content, const LocationLayout& layout);

struct BuiltBalance {
    SceneObject* object = nullptr;
    BalanceSystem::BalanceController* controller = nullptr;
    BalanceSystem::BotPowerReducer* reducer = nullptr;
    BalanceSystem::BotKillTimer* killer = nullptr;
};

// The balance of a match: the controller with its power reducer and bot killer on one object.
// Its bots' balancers and the player are set by whoever holds the roster. Build it after the
// main camera, which the bot killer takes at its creation.
BuiltBalance BuildBalance(Scene& scene, const BalanceSetup& setup);

}  // namespace ma
