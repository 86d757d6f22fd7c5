#include "scenes/LocationScene.h"

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scenes/GameContent.h"
#include "scenes/LoadingPanel.h"
#include "scenes/LocationWiring.h"
#include "scenes/SkinPickersBuilder.h"

namespace ma {

namespace {

// Above the map's near edge, looking down over it.
void BuildCamera(Scene& scene, const LocationLayout& layout) {
    SceneObject& camera = scene.CreateObject("main camera");
    camera.AddComponent<Camera>();
    const float depth = layout.map.maxZ - layout.map.minZ;
    const float centreX = (layout.map.minX + layout.map.maxX) * 0.5f;
    const float centreZ = (layout.map.minZ + layout.map.maxZ) * 0.5f;
    camera.transform().SetPosition({centreX, depth * 0.6f, centreZ - depth * 0.5f});
    camera.transform().SetLocalEulerAngles({50, 0, 0});
}

}  // namespace

BuiltLocation BuildLocationScene(Scene& scene, const GameContent& content,
                                 const LocationLayout& layout) {
    BuiltLocation built;
    SceneObject& canvas = BuildCanvas(scene);
    built.canvas = &canvas;
    // First on the canvas: the topmost picture takes a press.
    BuildJoystick(scene, canvas);
    built.flow = BuildMatchFlow(scene, canvas, MatchFlowSetupFrom(content));
    built.sceneLoader = &BuildLoadingPanel(scene, canvas);
    BuildCamera(scene, layout);

    PlayerSetup player;
    player.monster = MonsterSetupFrom(content, layout.map);
    player.monster.name = "Player";
    player.monster.nickname = content.match.player.nickname;
    player.monster.color = content.match.player.color;
    player.monster.position = layout.playerSpawn;
    player.monster.punchMarks = &BuildPunchMarks(scene, content.monster.tuning.punchMarks);
    player.powerUpgrade = content.progression.powerUpgrade;
    player.moveSpeedUpgrade = content.progression.moveSpeedUpgrade;
    built.player = BuildPlayer(scene, player);
    built.skinPicker =
        &BuildPlayerSkinPicker(scene, SkinPickersSetupFrom(content), *built.player.monster.hub);
    built.playerLabels = BuildMonsterHud(scene, built.player.monster);
    built.playerHud = BuildPlayerHud(scene, canvas, built.player.monster, content.hud);

    built.props =
        BuildProps(scene, layout.props, content.collectibles, content.match.timers.repair);
    // Over the HUD: the offers and the unlock screen cover the match.
    built.ads = BuildLocationAds(scene, LocationAdsSetupFrom(content), canvas, built.player);
    WireLocation(scene, content.match.channels, built);
    return built;
}

}  // namespace ma
