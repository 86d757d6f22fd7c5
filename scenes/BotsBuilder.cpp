/*
 * Turns values read from the content files into the objects of a bot and of a match's balance. The
 * work has two stages: the SetupFrom functions gather plain values from the content, and the Build
 * functions create objects and components from those setups. A bot is a root holding its brain,
 * movement strategies and balancer, with the monster built below it, and the brain is then given
 * pointers to these parts. The returned structs point at what was created, so that the caller can
 * go on wiring.
 */
#include "scenes/BotsBuilder.h"

#include "bots/BalanceController.h"
#include "bots/BotBalancer.h"
#include "bots/BotBehaviour.h"
#include "bots/BotKillTimer.h"
#include "bots/BotPowerReducer.h"
#include "bots/MonsterDetection.h"
#include "bots/MoveTowardTarget.h"
#include "bots/RandomPatrolAroundMap.h"
#include "bots/RandomPointsPatrol.h"
#include "bots/RunAwayFromTarget.h"
#include "monster/MonsterController.h"
#include "monster/MonsterMove.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/GameContent.h"

namespace ma {

namespace {

// Returns the patrol as a Movable, so that the brain can hold either kind without knowing which it
// got. A strategy other than RandomPointsPatrol ends in the patrol around the map, which alone
// takes a centre.
Movable& AddPatrol(SceneObject& root, const PatrolSettings& patrol) {
    if (patrol.strategy == PatrolStrategy::RandomPointsPatrol) {
        auto& points = root.AddComponent<RandomPointsPatrol>();
        points._partolRadius = patrol.radius;
        points._updatePointRate = patrol.updatePointRate;
        return points;
    }
    auto& around = root.AddComponent<RandomPatrolAroundMap>();
    around._partolRadius = patrol.radius;
    around._updatePointRate = patrol.updatePointRate;
    around._mapCenter = patrol.mapCenter;
    return around;
}

// On a body of its own: on the monster's body it would be part of the monster, whose mouth
// would then eat everything the volume reaches.
MonsterDetection& AddDetection(Scene& scene, const BuiltMonster& monster, float radius) {
    // A child of the monster's object rather than of the bot's root, which ties the volume to the
    // monster.
    SceneObject& volume = scene.CreateObject("detection", monster.object);
    auto& body = volume.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    auto& trigger = volume.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = radius;
    auto& detection = volume.AddComponent<MonsterDetection>();
    // The volume sits around the monster that owns it, so the detection has to know which monster
    // is its own.
    detection._ownMonster = monster.hub;
    return detection;
}

}  // namespace

// The patrol, type and detection switch come from this one bot's placement; the rest is tuning
// shared by the bots of the content. The type stays null if the placement was read without a table
// of types.
BotSetup BotSetupFrom(const GameContent& content, const MapRect& map, const BotPlacement& bot) {
    BotSetup setup;
    setup.monster = MonsterSetupFrom(content, map);
    setup.powerUpgrade = content.progression.powerUpgrade;
    setup.patrol = bot.patrol;
    setup.type = bot.type;
    setup.maxPointsAddValue = content.bots.balance.maxPointsAddValue;
    setup.moveTowardReactionSpeed = content.bots.moveTowardReactionSpeed;
    setup.runAwayReactionSpeed = content.bots.runAwayReactionSpeed;
    setup.detection = bot.detection;
    setup.detectionRadius = content.bots.detectionRadius;
    return setup;
}

BuiltBot BuildBot(Scene& scene, const BotSetup& setup) {
    BuiltBot built;
    SceneObject& root = scene.CreateObject(setup.monster.name);
    built.root = &root;
    built.brain = &root.AddComponent<BotBehaviour>();
    built.patrol = &AddPatrol(root, setup.patrol);
    built.toward = &root.AddComponent<MoveTowardTarget>();
    built.toward->_reactionSpeed = setup.moveTowardReactionSpeed;
    built.away = &root.AddComponent<RunAwayFromTarget>();
    built.away->_reactionSpeed = setup.runAwayReactionSpeed;
    built.balancer = &root.AddComponent<BalanceSystem::BotBalancer>();
    built.balancer->_botType = setup.type;
    built.balancer->_maxPointsAddValue = setup.maxPointsAddValue;

    // The root has to exist by now, as it is passed on as the monster's parent. The balancer and
    // the brain were added before there was a monster, so their references to it can be set only
    // from here on.
    built.monster = BuildMonster(scene, setup.monster, &root);
    built.balancer->_monster = built.monster.hub;
    BotBehaviour& brain = *built.brain;
    brain._parentObject = &root;
    brain._monsterController = built.monster.hub;
    brain._monsterMove = built.monster.mover;
    brain._patrolMoving = built.patrol;
    brain._towardTargetMoving = built.toward;
    brain._awayFromTargetMoving = built.away;
    brain._powerUpgrade = setup.powerUpgrade;
    // Without detection the pointer in the result stays null and the brain is given no volume.
    if (setup.detection) {
        built.detection = &AddDetection(scene, built.monster, setup.detectionRadius);
        brain._monsterDetection = built.detection;
    }
    return built;
}

BalanceSetup BalanceSetupFrom(const GameContent& content, const LocationLayout& layout) {
    return {content.bots.balance, layout.bots.killer};
}

// The kill timer is added and tuned even where the location has no bot killer; the flag goes to
// the controller instead, so the killer pointer in the result is set either way.
BuiltBalance BuildBalance(Scene& scene, const BalanceSetup& setup) {
    BuiltBalance built;
    SceneObject& object = scene.CreateObject("balance");
    built.object = &object;
    built.reducer = &object.AddComponent<BalanceSystem::BotPowerReducer>();
    built.reducer->_startReduceDelay = setup.tuning.startReduceDelay;
    built.reducer->_reduseEverySeconds = setup.tuning.reduseEverySeconds;
    built.killer = &object.AddComponent<BalanceSystem::BotKillTimer>();
    built.killer->_minKillAfterSeconds = setup.tuning.minKillAfterSeconds;
    built.killer->_maxKillAfterSeconds = setup.tuning.maxKillAfterSeconds;
    built.killer->_disableOnMonsterAliveAmount = setup.tuning.disableOnMonsterAliveAmount;
    built.controller = &object.AddComponent<BalanceSystem::BalanceController>();
    built.controller->_enableBotKiller = setup.enableBotKiller;
    return built;
}

}  // namespace ma
