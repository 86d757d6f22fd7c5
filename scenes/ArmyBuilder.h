#pragma once

#include <vector>

#include "scenes/LocationLayout.h"
#include "scenes/WorldContent.h"

namespace ma {

class ArmyUnitSpawnActivator;
class ArmyUnitSpawner;
class ObjectPool;
class Scene;
class SceneObject;
struct GameContent;
struct LocationLayout;

// Everything BuildArmy reads.
struct ArmySetup {
    ArmyLayout layout;
    AmbientThing soldier;
};

ArmySetup ArmySetupFrom(const GameContent& content, const LocationLayout& layout);

struct BuiltArmy {
    // The spawner and its activation; none without spawn points.
    SceneObject* root = nullptr;
    ArmyUnitSpawner* spawner = nullptr;
    ArmyUnitSpawnActivator* activator = nullptr;
    ObjectPool* pool = nullptr;
    // In the layout's order.
    std::vector<SceneObject*> spawnPoints;
};

// The soldiers of a location: once the player's monster reaches the layout's level they come in
// waves at the spawn points and chase the monsters over the navigation mesh (the scene needs
// one, see BuildNavigation), shooting their muzzle effect while they stand near. A soldier is
// eatable and goes back to its pool once eaten. Call inside an Engine::LifecycleHold.
BuiltArmy BuildArmy(Scene& scene, const ArmySetup& setup);

}  // namespace ma
