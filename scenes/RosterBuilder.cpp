/*
 * Sets up the object that runs a match's monsters: the positioner, the identities, the bots' model
 * picker and the manager all sit on one scene object. BuildRoster fills them from two sources,
 * content and settings from the setup, and ready-made bots, player, standings and displays from
 * members. The manager is added last and linked to the rest, and the order of the components
 * matters.
 */
#include "scenes/RosterBuilder.h"

#include <string>

#include "bots/BotBehaviour.h"
#include "hud/MarkerCreator.h"
#include "match/BotsModelPicker.h"
#include "match/LeaderPresenter.h"
#include "match/Leaderboard.h"
#include "match/MonsterPositioner.h"
#include "match/MonsterPositionerCreatives.h"
#include "match/MonsterUICreator.h"
#include "match/MonstersManager.h"
#include "match/SpawnPointsPreset.h"
#include "monster/MonsterController.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "progression/LevelResultBoard.h"
#include "progression/PlayerModelPicker.h"
#include "scenes/GameContent.h"

namespace ma {

namespace {

// Picks the positioner by placement. RandomPoints hands the preset over as it is; any other
// placement uses MonsterPositionerCreatives, which takes scene objects, so each point is built as
// one. Both come back as their common base, and the caller need not know which it got.
MonsterPositionerBehaviour& AddPositioner(Scene& scene, SceneObject& object,
                                          const SpawnPoints& spawns, BuiltRoster& built) {
    if (spawns.placement == Placement::RandomPoints) {
        auto& positioner = object.AddComponent<MonsterPositioner>();
        positioner._spawnPointsPreset = spawns.preset;
        return positioner;
    }
    auto& positioner = object.AddComponent<MonsterPositionerCreatives>();
    // Without a preset the positioner is left with no points added.
    if (!spawns.preset) return positioner;
    const auto& points = spawns.preset->SpawnPoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        SceneObject& point = scene.CreateObject("spawn point " + std::to_string(i));
        point.transform().SetPosition(points[i].Position());
        point.transform().SetRotation(Quaternion::Euler(points[i].Rotation()));
        // Both lists follow the preset's order, so an index means the same point in the
        // positioner, in built.spawnPoints and in the object's name.
        positioner._spawnPoints.emplace_back(&point);
        built.spawnPoints.push_back(&point);
    }
    return positioner;
}

}  // namespace

RosterSetup RosterSetupFrom(const GameContent& content, const LocationLayout& layout) {
    return {content.roster, layout.spawns, content.skins.skinsInfo};
}

BuiltRoster BuildRoster(Scene& scene, const RosterSetup& setup, const RosterMembers& members) {
    BuiltRoster built;
    SceneObject& object = scene.CreateObject("monsters manager");
    built.object = &object;
    // Before the manager: the positioner takes its points at its own creation, and the manager
    // places the monsters at its.
    built.positioner = &AddPositioner(scene, object, setup.spawns, built);
    built.identities = &object.AddComponent<MonsterUICreator>();
    built.identities->_botsUIPreset = setup.roster.botIdentities;
    built.identities->_playerUIPreset = setup.roster.playerIdentity;
    built.botsModels = &object.AddComponent<BotsModelPicker>();
    built.botsModels->_playerSkinsInfo = setup.skinsInfo;

    MonstersManager& manager = object.AddComponent<MonstersManager>();
    built.manager = &manager;
    manager._allBotsDiedEvent = members.allBotsDied;
    // The manager's bots keep the order of members.bots.
    for (BotBehaviour* bot : members.bots) manager._bots.emplace_back(bot);
    manager._player = members.player;
    manager._markerCreator = members.markerCreator;
    manager._leaderboard = members.standings;
    manager._botsModelPicker = built.botsModels;
    // The player's picker comes from members, unlike the bots' picker, which is made above on this
    // object.
    manager._playerModelPicker = members.playerModelPicker;
    manager._leaderPresenter = members.leader;
    manager._resultBoard = members.resultBoard;
    manager._botRespawnPointsAmount = setup.roster.respawnPointsShare;
    manager._respawnBotDelay = setup.roster.respawnSeconds;
    return built;
}

}  // namespace ma
