#include "scenes/LocationScene.h"

#include "bots/BalanceController.h"
#include "bots/BotBalancer.h"
#include "foundations/GameEvent.h"
#include "hud/MarkerCreator.h"
#include "match/LeaderPresenter.h"
#include "match/Leaderboard.h"
#include "monster/MonsterController.h"
#include "monster/MonsterUI.h"
#include "platform/Camera.h"
#include "platform/CameraFollow.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scenes/GameContent.h"
#include "scenes/LoadingPanel.h"
#include "scenes/LocationWiring.h"
#include "scenes/SkinPickersBuilder.h"
#include "scenes/WiringTable.h"

namespace ma {

namespace {

// First of all: the parts that take the main camera at their creation find it.
CameraFollow& BuildCamera(Scene& scene, const LocationLayout& layout) {
    SceneObject& camera = scene.CreateObject("main camera");
    camera.AddComponent<Camera>();
    auto& follow = camera.AddComponent<CameraFollow>();
    follow.offset = layout.camera.offset;
    follow.angles = layout.camera.angles;
    follow.smoothing = layout.camera.smoothing;
    camera.transform().SetPosition(layout.playerSpawn + layout.camera.offset);
    camera.transform().SetEulerAngles(layout.camera.angles);
    return follow;
}

// Hands the match roster (the bots in configured order, then the player) to those who need it:
// the standings, the crown and the balance; and makes the bots' markers when the level starts.
// Once MonstersManager is built it takes over the standings, the crown and the markers (with
// their flames), together with the identities, the placement and the respawns; the balance's
// bots and player are the controller's own configuration and stay here.
void HandOverRoster(Scene& scene, const MatchChannels& channels, const BuiltLocation& built) {
    MonsterController& player = *built.player.monster.hub;
    const std::vector<MonsterController*> roster = built.Roster();
    built.standings.board->Init(roster, player);
    built.standings.leader->Init(roster);
    BalanceSystem::BalanceController& balance = *built.balance.controller;
    balance._player = &player;
    for (const BuiltBot& bot : built.bots) balance._botBalancers.emplace_back(bot.balancer);

    std::vector<Ref<MonsterController>> bots;
    for (const BuiltBot& bot : built.bots) bots.emplace_back(bot.monster.hub);
    MarkerCreator& creator = *built.markerCreator;
    ListenerOn(scene, *channels.levelStarted)
        .Wire(
            [&creator, bots] {
                for (const Ref<MonsterController>& bot : bots) {
                    MonsterController* monster = bot.get();
                    const MonsterUI* identity = monster ? monster->MonsterUI() : nullptr;
                    if (identity) creator.Create(monster->transform(), identity->Color(), *monster);
                }
            },
            &creator);
}

}  // namespace

std::vector<MonsterController*> BuiltLocation::Roster() const {
    std::vector<MonsterController*> roster;
    for (const BuiltBot& bot : bots) roster.push_back(bot.monster.hub);
    roster.push_back(player.monster.hub);
    return roster;
}

BuiltLocation BuildLocationScene(Scene& scene, const GameContent& content,
                                 const LocationLayout& layout) {
    BuiltLocation built;
    built.camera = &BuildCamera(scene, layout);
    SceneObject& canvas = BuildCanvas(scene);
    built.canvas = &canvas;
    // First on the canvas: the topmost picture takes a press.
    BuildJoystick(scene, canvas);
    built.standings = BuildStandings(scene, canvas, StandingsSetupFrom(content));
    built.flow = BuildMatchFlow(scene, canvas, MatchFlowSetupFrom(content));
    built.sceneLoader = &BuildLoadingPanel(scene, canvas);
    built.balance = BuildBalance(scene, BalanceSetupFrom(content, layout));

    JumpPunchVFXDirector& punchMarks = BuildPunchMarks(scene, content.monster.tuning.punchMarks);
    PlayerSetup player;
    player.monster = MonsterSetupFrom(content, layout.map);
    player.monster.name = "Player";
    player.monster.nickname = content.match.player.nickname;
    player.monster.color = content.match.player.color;
    player.monster.position = layout.playerSpawn;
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

    for (const BotPlacement& placement : layout.bots.bots) {
        BotSetup bot = BotSetupFrom(content, layout.map, placement);
        bot.monster.punchMarks = &punchMarks;
        built.bots.push_back(BuildBot(scene, bot));
        built.botLabels.push_back(BuildMonsterHud(scene, built.bots.back().monster));
    }

    built.props =
        BuildProps(scene, layout.props, content.collectibles, content.match.timers.repair);
    built.markerCreator = &BuildMarkerCreator(canvas, content.hud.markers);
    // Over the HUD: the offers and the unlock screen cover the match.
    built.ads = BuildLocationAds(scene, LocationAdsSetupFrom(content), canvas, built.player);
    HandOverRoster(scene, content.match.channels, built);
    WireLocation(scene, content.match.channels, built);
    return built;
}

}  // namespace ma
