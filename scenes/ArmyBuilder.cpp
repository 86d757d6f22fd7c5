/*
 * Builds the soldiers' part of a location as one object tree. ArmySetupFrom copies the layout and
 * the soldier's description into a setup; BuildArmy makes from it a root, a child for each spawn
 * point and a pool with the soldier template. The spawner and its activator sit on the root and
 * are given the pool, the points and the limits. BuiltArmy only points at these parts and does not
 * own them.
 */
#include "scenes/ArmyBuilder.h"

#include <string>

#include "foundations/ObjectPool.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/ParticleEffect.h"
#include "scenes/AmbientParts.h"
#include "scenes/GameContent.h"
#include "world/ArmyUnitAttacker.h"
#include "world/ArmyUnitBehaviour.h"
#include "world/ArmyUnitSpawnActivator.h"
#include "world/ArmyUnitSpawner.h"

namespace ma {

ArmySetup ArmySetupFrom(const GameContent& content, const LocationLayout& layout) {
    ArmySetup setup;
    setup.layout = layout.army;
    setup.soldier = content.world.soldier;
    return setup;
}

namespace {

// A soldier with its muzzle at the front of its chest and the muzzle flash beside it. Its agent
// waits switched off until the spawner puts it on the mesh.
Template SoldierTemplate(const ArmySetup& setup) {
    // The captures are copies because the pool keeps this function beyond BuildArmy; a reference
    // to the setup could dangle by the time a soldier is made.
    return {"soldier", [soldier = setup.soldier, army = setup.layout](SceneObject& root) {
                AddPooledEatableBody(root, soldier);
                auto& agent = root.AddComponent<NavMeshAgent>();
                agent.speed = army.speed;
                agent.stoppingDistance = army.stoppingDistance;
                agent.radius = soldier.size.x * 0.5f;
                agent.height = soldier.size.y;
                agent.SetEnabled(false);
                auto& unit = root.AddComponent<ArmyUnitBehaviour>();
                unit._agent = &agent;
                unit._updateRate = army.updateRate;

                Scene& scene = root.scene();
                SceneObject& muzzle = scene.CreateObject("muzzle", &root);
                // Measured from the soldier's own origin: a body 2 high and 0.6 deep puts the
                // muzzle 0.5 up and 0.3 forward.
                muzzle.transform().SetLocalPosition(
                    {0.0f, soldier.size.y * 0.25f, soldier.size.z * 0.5f});
                SceneObject& flash = scene.CreateObject("muzzle flash", &root);
                auto& attacker = root.AddComponent<ArmyUnitAttacker>();
                attacker._armyUnitBehaviour = &unit;
                attacker._shootDelay = army.shootDelay;
                attacker._shotEffect = &flash.AddComponent<ParticleEffect>();
                attacker._shootTransform = &muzzle;
            }};
}

}  // namespace

BuiltArmy BuildArmy(Scene& scene, const ArmySetup& setup) {
    BuiltArmy built;
    // Nothing is created in this case and the result's pointers stay null, so callers must test
    // them before use.
    if (setup.layout.spawnPoints.empty()) return built;
    SceneObject& root = scene.CreateObject("army");
    built.root = &root;
    for (std::size_t i = 0; i < setup.layout.spawnPoints.size(); ++i) {
        SceneObject& point = scene.CreateObject("army spawn point " + std::to_string(i), &root);
        // Set as a world position although the point is a child of the root, because the layout
        // gives map coordinates.
        point.transform().SetPosition(setup.layout.spawnPoints[i]);
        built.spawnPoints.push_back(&point);
    }
    SceneObject& soldiers = scene.CreateObject("soldiers", &root);
    built.pool = &soldiers.AddComponent<ObjectPool>();
    built.pool->_template = SoldierTemplate(setup);
    // The spawner below gets the same limit; change both together.
    built.pool->_maxAmount = setup.layout.maxSpawnAmount;

    auto& spawner = root.AddComponent<ArmyUnitSpawner>();
    built.spawner = &spawner;
    spawner._unitsPool = built.pool;
    for (SceneObject* point : built.spawnPoints) spawner._spawnPoints.emplace_back(point);
    spawner._spawnDelay = setup.layout.spawnDelay;
    spawner._maxSpawnAmount = setup.layout.maxSpawnAmount;
    // After the spawner on its object: it finds it there at creation.
    built.activator = &root.AddComponent<ArmyUnitSpawnActivator>();
    built.activator->_spawnOnPlayerLevel = setup.layout.spawnOnPlayerLevel;
    return built;
}

}  // namespace ma
