#include "scenes/LocationScene.h"

#include <string>

#include "bots/BalanceController.h"
#include "bots/BotBalancer.h"
#include "collectibles/PointsCollectiblePicker.h"
#include "hud/CollectibleInfoPresenter.h"
#include "monster/MonsterController.h"
#include "monster/NewJoystickHandler.h"
#include "platform/Camera.h"
#include "platform/CameraFollow.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/camera/VirtualCamera.h"
#include "scenes/GameContent.h"
#include "scenes/LoadingPanel.h"
#include "scenes/LocationWiring.h"
#include "scenes/NavigationBuilder.h"
#include "scenes/SkinPickersBuilder.h"
#include "world/AlwaysOnDisplay.h"
#include "world/ZoomIn.h"

namespace ma {

namespace {

// First of all: the parts that take the main camera at their creation find it. The main camera
// takes the virtual camera's pose and lens once a frame; the virtual camera follows the player.
void BuildCamera(Scene& scene, const GameContent& content, const LocationLayout& layout,
                 BuiltLocation& built) {
    SceneObject& camera = scene.CreateObject("main camera");
    camera.AddComponent<Camera>();
    SceneObject& virtualCamera = scene.CreateObject("virtual camera");
    built.virtualCamera = &virtualCamera.AddComponent<VirtualCamera>();
    auto& follow = virtualCamera.AddComponent<CameraFollow>();
    follow.offset = layout.camera.offset;
    follow.angles = layout.camera.angles;
    follow.smoothing = layout.camera.smoothing;
    built.camera = &follow;
    auto& zoom = virtualCamera.AddComponent<ZoomIn>();
    zoom._targetFOV = content.world.zoomFieldOfView;
    zoom._duration = content.world.zoomDuration;
    built.zoom = &zoom;
    // Over the map's origin until their first frame, when they take their place behind the
    // player.
    for (SceneObject* object : {&camera, &virtualCamera}) {
        object->transform().SetPosition(layout.camera.offset);
        object->transform().SetEulerAngles(layout.camera.angles);
    }
}

AlwaysOnDisplay& BuildSeeThrough(const SeeThroughSettings& settings, SceneObject& monster) {
    auto& seeThrough = monster.AddComponent<AlwaysOnDisplay>();
    seeThrough._visibleShader = Shader{settings.visibleShader};
    seeThrough._invisibleShader = Shader{settings.invisibleShader};
    seeThrough._opacity = settings.opacity;
    seeThrough._checkEveryFramesAmount = settings.checkEveryFrames;
    return seeThrough;
}

// The balance tops up the bots against the player.
void ConfigureBalance(const BuiltLocation& built) {
    BalanceSystem::BalanceController& balance = *built.balance.controller;
    balance._player = built.player.monster.hub;
    for (const BuiltBot& bot : built.bots) balance._botBalancers.emplace_back(bot.balancer);
}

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
    BuildCamera(scene, content, layout, built);
    SceneObject& canvas = BuildCanvas(scene);
    built.canvas = &canvas;
    // First on the canvas: the topmost picture takes a press.
    SceneObject& joystickArea = BuildJoystick(scene, canvas).object();
    built.standings = BuildStandings(scene, canvas, StandingsSetupFrom(content));
    built.flow = BuildMatchFlow(scene, canvas, MatchFlowSetupFrom(content, layout));
    built.sceneLoader = &BuildLoadingPanel(scene, canvas);
    built.balance = BuildBalance(scene, BalanceSetupFrom(content, layout));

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
    built.camera->SetTarget(built.player.monster.object->transform());
    built.seeThrough = &BuildSeeThrough(content.world.seeThrough, *built.player.monster.object);

    for (const BotPlacement& placement : layout.bots.bots) {
        BotSetup bot = BotSetupFrom(content, layout.map, placement);
        bot.monster.name = "bot " + std::to_string(built.bots.size());
        bot.monster.punchMarks = &punchMarks;
        built.bots.push_back(BuildBot(scene, bot));
        built.botLabels.push_back(BuildMonsterHud(scene, built.bots.back().monster));
    }

    built.props = BuildProps(scene, layout.props, content.collectibles,
                             TimersOf(layout, content.match).repair, content.world.houseMaterial);
    built.collectibleInfo = BuildCollectibleInfo(scene, CollectibleInfoSetupFrom(content), canvas);
    built.player.monster.picker->_collectibleInfoPresenter = built.collectibleInfo.presenter;
    built.navigation = &BuildNavigation(scene, layout);
    built.traffic = BuildTraffic(scene, TrafficSetupFrom(content, layout), built.player.monster);
    built.railTracks = BuildRailCars(scene, RailCarsSetupFrom(content, layout));
    built.army = BuildArmy(scene, ArmySetupFrom(content, layout));
    built.tutorial = BuildTutorial(scene, TutorialSetupFrom(content), canvas, joystickArea,
                                   built.player.monster);
    built.markerCreator = &BuildMarkerCreator(canvas, content.hud.markers);
    // Over the HUD: the offers and the unlock screen cover the match.
    built.ads = BuildLocationAds(scene, LocationAdsSetupFrom(content), canvas, built.player);
    built.payout = BuildPayout(scene, PayoutSetupFrom(content), canvas);
    built.mode = BuildGameMode(scene, GameModeSetupFrom(content), canvas,
                               *built.payout.panel.content, built.player.monster);
    const ResultsSetup results = ResultsSetupFrom(content, layout);
    built.results =
        BuildResultBoard(scene, results, canvas, *built.flow.reporter, *built.standings.board);
    built.rank = BuildRankPanel(scene, results, canvas, false);
    built.roster = BuildRoster(scene, RosterSetupFrom(content, layout),
                               MembersOf(built, content.match.channels));
    ConfigureBalance(built);
    WireLocation(scene, content.match.channels, built);
    return built;
}

}  // namespace ma
