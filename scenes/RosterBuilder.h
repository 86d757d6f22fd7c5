#pragma once

#include <vector>

#include "scenes/LocationLayout.h"
#include "scenes/RosterContent.h"

namespace LeaderboardSystem {
class Leaderboard;
}

namespace ma {

class BotBehaviour;
class BotsModelPicker;
class GameEvent;
class LeaderPresenter;
class LevelResultBoard;
class MarkerCreator;
class MonsterController;
class MonsterPositionerBehaviour;
class MonsterUICreator;
class MonstersManager;
class PlayerModelPicker;
class PlayerSkinsInfo;
class Scene;
class SceneObject;
struct GameContent;

// Everything BuildRoster reads.
struct RosterSetup {
    RosterContent roster;
    SpawnPoints spawns;
    // The bots' skins leave out the player's.
    const PlayerSkinsInfo* skinsInfo = nullptr;
};

RosterSetup RosterSetupFrom(const GameContent& content, const LocationLayout& layout);

// The match's parts the roster is made of and handed to.
struct RosterMembers {
    // In roster order.
    std::vector<BotBehaviour*> bots;
    MonsterController* player = nullptr;
    MarkerCreator* markerCreator = nullptr;
    LeaderboardSystem::Leaderboard* standings = nullptr;
    LeaderPresenter* leader = nullptr;
    // None: the match has no result board.
    LevelResultBoard* resultBoard = nullptr;
    // Its picks re-dress the bots.
    PlayerModelPicker* playerModelPicker = nullptr;
    GameEvent* allBotsDied = nullptr;
};

struct BuiltRoster {
    SceneObject* object = nullptr;
    MonstersManager* manager = nullptr;
    MonsterPositionerBehaviour* positioner = nullptr;
    MonsterUICreator* identities = nullptr;
    BotsModelPicker* botsModels = nullptr;
    // The scene's points, when the monsters are placed by their roster index.
    std::vector<SceneObject*> spawnPoints;
};

// The roster's manager with its positioner and identity dealer on one object; at its creation
// it builds the roster of `members`, deals the identities and places the monsters. Build it after
// the members, inside the location's LifecycleHold.
BuiltRoster BuildRoster(Scene& scene, const RosterSetup& setup, const RosterMembers& members);

}  // namespace ma
