/*
 * Builds a complete location in one pass and collects pointers to its parts in a BuiltLocation.
 * The order of the steps carries the dependencies: a builder is handed parts that earlier steps
 * made, and what comes later on the canvas lies over what came before. Links that can't be made at
 * creation, because one side doesn't exist yet, are set once both do. The roster, the balance and
 * the match wiring come last, as they read the collected parts.
 */
#include "scenes/LocationScene.h"

#include <string>

#include "bots/BalanceController.h"
#include "bots/BotBalancer.h"
#include "collectibles/PointsCollectiblePicker.h"
#include "hud/CollectibleInfoPresenter.h"
#include "monster/MonsterController.h"
#include "platform/Camera.h"
#include "platform/CameraFollow.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scenes/GameContent.h"
#include "scenes/LoadingPanel.h"
#include "scenes/LocationWiring.h"
#include "scenes/SkinPickersBuilder.h"

namespace ma {

namespace {

// First of all: the parts that take the main camera at their creation find it.
CameraFollow& BuildCamera(Scene& scene, const LocationLayout& layout) {
    SceneObject& camera = scene.CreateObject("main camera");
    camera.AddComponent<Camera>();
    auto& follow = camera.AddComponent<CameraFollow>();
    // The view is copied once from the layout; the target is still missing here and is set when
    // the player exists.
    follow.offset = layout.camera.offset;
    follow.angles = layout.camera.angles;
    follow.smoothing = layout.camera.smoothing;
    // Over the map's origin until its first frame, when it takes its place behind the player.
    camera.transform().SetPosition(layout.camera.offset);
    camera.transform().SetEulerAngles(layout.camera.angles);
    return follow;
}

// The balance tops up the bots against the player.
void ConfigureBalance(const BuiltLocation& built) {
    BalanceSystem::BalanceController& balance = *built.balance.controller;
    // The controller is built before the player and the bots, so it gets them only now. Balancers
    // are appended, so a second call would enter each bot twice.
    balance._player = built.player.monster.hub;
    for (const BuiltBot& bot : built.bots) balance._botBalancers.emplace_back(bot.balancer);
}

// Copies the pointers as they are at the call, so the marker creator, standings, result board and
// skin picker must be built by then, or the roster would receive nulls. The bots keep their
// configured order, with the player after them: with 7 bots, the player has roster index 7.
RosterMembers MembersOf(const BuiltLocation& built, const MatchChannels& channels) {
    RosterMembers members;
    for (const BuiltBot& bot : built.bots) members.bots.push_back(bot.brain);
    members.player = built.player.monster.hub;
    members.markerCreator = built.markerCreator;
    members.standings = built.standings.board;
    members.leader = built.standings.leader;
    members.resultBoard = built.results.board;
    members.playerModelPicker = built.skinPicker;
    members.allBotsDied = channels.allBotsDied;
    return members;
}

}  // namespace

BuiltLocation BuildLocationScene(Scene& scene, const GameContent& content,
                                 const LocationLayout& layout) {
    BuiltLocation built;
    built.camera = &BuildCamera(scene, layout);
    SceneObject& canvas = BuildCanvas(scene);
    built.canvas = &canvas;
    // First on the canvas: the topmost picture takes a press.
    BuildJoystick(scene, canvas);
    built.standings = BuildStandings(scene, canvas, StandingsSetupFrom(content));
    built.flow = BuildMatchFlow(scene, canvas, MatchFlowSetupFrom(content, layout));
    built.sceneLoader = &BuildLoadingPanel(scene, canvas);
    built.balance = BuildBalance(scene, BalanceSetupFrom(content, layout));

    // One director serves all monsters: the player and every bot get the same pointer.
    JumpPunchVFXDirector& punchMarks = BuildPunchMarks(scene, content.monster.tuning.punchMarks);
    PlayerSetup player;
    player.monster = MonsterSetupFrom(content, layout.map);
    player.monster.name = "Player";
    player.monster.punchMarks = &punchMarks;
    player.powerUpgrade = content.progression.powerUpgrade;
    player.moveSpeedUpgrade = content.progression.moveSpeedUpgrade;
    built.player = BuildPlayer(scene, player);
    built.skinPicker =
        &BuildPlayerSkinPicker(scene, SkinPickersSetupFrom(content), *built.player.monster.hub);
    built.playerLabels = BuildMonsterHud(scene, built.player.monster);
    built.playerHud = BuildPlayerHud(scene, canvas, built.player.monster, content.hud);
    built.kills = BuildKillsCount(scene, canvas, *built.player.monster.killer);
    // The camera was made before there was a player to follow, so its target is set here.
    built.camera->SetTarget(built.player.monster.object->transform());

    for (const BotPlacement& placement : layout.bots.bots) {
        BotSetup bot = BotSetupFrom(content, layout.map, placement);
        // The size is read before the bot is added, so the names count from 0: "bot 0", then "bot
        // 1".
        bot.monster.name = "bot " + std::to_string(built.bots.size());
        bot.monster.punchMarks = &punchMarks;
        built.bots.push_back(BuildBot(scene, bot));
        // Each bot adds one entry to both lists, so botLabels[i] belongs to bots[i].
        built.botLabels.push_back(BuildMonsterHud(scene, built.bots.back().monster));
    }

    // The repair timer is taken from the overlaid set, because the layout's own pointer is null
    // when the location doesn't set one.
    built.props = BuildProps(scene, layout.props, content.collectibles,
                             TimersOf(layout, content.match).repair);
    built.collectibleInfo = BuildCollectibleInfo(scene, CollectibleInfoSetupFrom(content), canvas);
    // The picker came with the player, before the presenter existed, hence the late link. Only the
    // player's picker is linked here.
    built.player.monster.picker->_collectibleInfoPresenter = built.collectibleInfo.presenter;
    built.markerCreator = &BuildMarkerCreator(canvas, content.hud.markers);
    // Over the HUD: the offers and the unlock screen cover the match.
    built.ads = BuildLocationAds(scene, LocationAdsSetupFrom(content), canvas, built.player);
    built.payout = BuildPayout(scene, PayoutSetupFrom(content), canvas);
    // The mode is built into the content of the payout panel, so the payout has to come first.
    built.mode = BuildGameMode(scene, GameModeSetupFrom(content), canvas,
                               *built.payout.panel.content, built.player.monster);
    const ResultsSetup results = ResultsSetupFrom(content, layout);
    // Takes the reporter of the match flow and the standings board, both built near the top.
    built.results =
        BuildResultBoard(scene, results, canvas, *built.flow.reporter, *built.standings.board);
    built.rank = BuildRankPanel(scene, results, canvas, false);
    // Placed after the marker creator and the result board because MembersOf reads both from
    // `built`.
    built.roster = BuildRoster(scene, RosterSetupFrom(content, layout),
                               MembersOf(built, content.match.channels));
    ConfigureBalance(built);
    // Stays the last step: it binds the parts found in `built`, and a part added to `built` after
    // it would be missed.
    WireLocation(scene, content.match.channels, built);
    return built;
}

}  // namespace ma
