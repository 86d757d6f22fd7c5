#include "scenes/LocationScene.h"

#include <string>

#include "collectibles/DestroyableIntoParts.h"
#include "collectibles/DestroyableObjectPart.h"
#include "collectibles/DestroyableObjectRepair.h"
#include "collectibles/DestroyableToZeroScale.h"
#include "collectibles/PointsCollectible.h"
#include "foundations/MinAndSecView.h"
#include "foundations/Timer.h"
#include "hud/PauseAlertPresenter.h"
#include "hud/PauseAlertView.h"
#include "hud/RaceTimerView.h"
#include "match/GameConditionReporter.h"
#include "match/GamePause.h"
#include "match/LevelBeginTimer.h"
#include "match/LevelManager.h"
#include "monster/JumpPunchVFX.h"
#include "monster/JumpPunchVFXDirector.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HudBuilder.h"
#include "scenes/LoadingPanel.h"
#include "scenes/LocationWiring.h"
#include "scenes/MonsterBuilder.h"

namespace ma {

namespace {

CustomTimer::Timer& AddTimer(Scene& scene, const std::string& name, IntValue* seconds,
                             bool realtime) {
    auto& timer = scene.CreateObject(name).AddComponent<CustomTimer::Timer>();
    timer._timerValue = seconds;
    timer._isRealtime = realtime;
    return timer;
}

JumpPunchVFXDirector& BuildPunchMarks(Scene& scene, int marks) {
    SceneObject& root = scene.CreateObject("punch marks");
    root.transform().SetPosition({0, 0.1f, 0});
    auto& director = root.AddComponent<JumpPunchVFXDirector>();
    Material* material = scene.engine().assets().Find<Material>("punch mark");
    if (!material) material = &scene.engine().assets().Create<Material>("punch mark");
    for (int i = 0; i < marks; ++i) {
        SceneObject& mark = scene.CreateObject("punch mark " + std::to_string(i), &root);
        auto& renderer = mark.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(material);
        auto& vfx = mark.AddComponent<JumpPunchVFX>();
        vfx._renderer = &renderer;
        vfx._vfx = &mark.AddComponent<ParticleEffect>();
    }
    return director;
}

// A house bursts into four pieces, one per quarter of its footprint.
void AddPieces(Scene& scene, SceneObject& prop, Vector3 size) {
    const Vector3 half = size * 0.5f;
    for (const float x : {-0.25f, 0.25f}) {
        for (const float z : {-0.25f, 0.25f}) {
            SceneObject& piece = scene.CreateObject("piece", &prop);
            piece.transform().SetLocalPosition({x * size.x, 0.0f, z * size.z});
            piece.AddComponent<Rigidbody>().useGravity = false;
            piece.AddComponent<BoxCollider>().size = half;
            piece.AddComponent<MeshRenderer>();
            piece.AddComponent<DestroyableObjectPart>();
        }
    }
}

void BuildProp(Scene& scene, const GameContent& content, const PropPlacement& placement,
               int index) {
    const std::string name = placement.kind + " " + std::to_string(index);
    SceneObject& prop = scene.CreateObject(name);
    prop.transform().SetPosition(placement.position);
    DestroyableObjectBehaviour* destroyable = nullptr;
    if (placement.destroyStyle == DestroyStyle::Parts) {
        // Houses do not move when pushed; the body only carries the pieces' burst.
        auto& body = prop.AddComponent<Rigidbody>();
        body.useGravity = false;
        body.isKinematic = true;
        prop.AddComponent<BoxCollider>().size = placement.size;
        prop.AddComponent<MeshRenderer>();
        destroyable = &prop.AddComponent<DestroyableIntoParts>();
        AddPieces(scene, prop, placement.size);
    } else {
        prop.AddComponent<BoxCollider>().size = placement.size;
        prop.AddComponent<MeshRenderer>();
        destroyable = &prop.AddComponent<DestroyableToZeroScale>();
    }
    auto& collectible = prop.AddComponent<PointsCollectible>();
    collectible.SetCollectibleInfo(content.collectibles.kinds.at(placement.kind));
    collectible.DestroyableBegaviour = destroyable;

    // The repair sits beside the prop, so it keeps counting while the prop is gone.
    SceneObject& repairObject = scene.CreateObject("repair " + name);
    repairObject.AddComponent<CustomTimer::Timer>()._timerValue = content.match.timers.repair;
    repairObject.AddComponent<DestroyableObjectRepair>()._destroyableObject = destroyable;
}

void BuildCamera(Scene& scene, const LocationLayout& layout) {
    SceneObject& camera = scene.CreateObject("main camera");
    camera.AddComponent<Camera>();
    const float depth = layout.map.maxZ - layout.map.minZ;
    const float centreX = (layout.map.minX + layout.map.maxX) * 0.5f;
    const float centreZ = (layout.map.minZ + layout.map.maxZ) * 0.5f;
    camera.transform().SetPosition({centreX, depth * 0.6f, centreZ - depth * 0.5f});
    camera.transform().SetLocalEulerAngles({50, 0, 0});
}

RaceTimerView& BuildRaceTimer(Scene& scene, SceneObject& canvas) {
    SceneObject& race = scene.CreateObject("race timer", &canvas);
    race.AddComponent<RectTransform>();
    auto& view = race.AddComponent<RaceTimerView>();
    view._textField = &scene.CreateObject("race text", &race).AddComponent<Text>();
    return view;
}

PauseAlertView& BuildPauseAlert(Scene& scene, SceneObject& canvas, const PauseAlertMotion& motion,
                                CustomTimer::Timer& pauseTimer, SceneObject& flow) {
    SceneObject& alert = scene.CreateObject("pause alert", &canvas);
    alert.AddComponent<RectTransform>();
    auto& view = alert.AddComponent<PauseAlertView>();
    view._startScale = motion.startScale;
    view._angleScale = motion.angleScale;
    view._startPosition = motion.startPosition;
    view._endPosition = motion.endPosition;
    view._canvas = canvas.GetComponent<RectTransform>();
    view._timerHalftimeImage = &scene.CreateObject("halftime", &alert).AddComponent<Image>();
    SceneObject& timerObject = scene.CreateObject("alert timer", &alert);
    auto& timerText = timerObject.AddComponent<Text>();
    view._timerText = &timerText;
    auto& timerView = timerObject.AddComponent<MinAndSecView>();
    timerView._textField = &timerText;
    timerObject.SetActive(false);
    alert.SetActive(false);

    auto& presenter = flow.AddComponent<PauseAlertPresenter>();
    presenter._pauseTimer = &pauseTimer;
    presenter._timerView = &timerView;
    presenter._pauseAlertView = &view;
    return view;
}

}  // namespace

void BuildLocationScene(Scene& scene, const GameContent& content, const LocationLayout& layout) {
    const MatchChannels& channels = content.match.channels;
    const MatchTimers& timers = content.match.timers;
    LocationObjects objects;

    auto& countdownTimer = AddTimer(scene, "countdown timer", timers.countdown, false);
    objects.matchTimer = &AddTimer(scene, "match timer", timers.match, false);
    auto& pauseTimer = AddTimer(scene, "pause timer", timers.pause, false);
    // The resume countdown runs while the game time stands still.
    objects.resumeTimer = &AddTimer(scene, "resume timer", timers.resume, true);

    SceneObject& flow = scene.CreateObject("match flow");
    objects.reporter = &flow.AddComponent<GameConditionReporter>();
    objects.reporter->_levelStarted = channels.levelStarted;
    objects.reporter->_gameplayStarted = channels.gameplayStarted;
    objects.reporter->_playerWin = channels.playerWin;
    objects.reporter->_playerLose = channels.playerLose;
    objects.reporter->_levelEnd = channels.levelEnd;
    objects.gamePause = &flow.AddComponent<GamePause>();
    objects.gamePause->_pausedEvent = channels.paused;
    objects.gamePause->_resumedEvent = channels.resumed;
    objects.gamePause->_gameplayTimer = objects.matchTimer;
    objects.gamePause->_pauseTimer = &pauseTimer;
    objects.gamePause->_resumeTimer = objects.resumeTimer;
    objects.levelManager = &flow.AddComponent<LevelManager>();

    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    BuildJoystick(scene, canvas);
    objects.levelBeginTimer = &flow.AddComponent<LevelBeginTimer>();
    objects.levelBeginTimer->_gameplayStartEvent = channels.countdownOver;
    objects.levelBeginTimer->_countdownTimer = &countdownTimer;
    objects.levelBeginTimer->_timerView = &BuildRaceTimer(scene, canvas);
    objects.levelBeginTimer->_timerViewVisibleDuration = content.match.goVisibleSeconds;
    objects.pauseAlert = &BuildPauseAlert(scene, canvas, content.hud.pauseAlert, pauseTimer, flow);
    BuildLoadingPanel(scene, canvas);

    BuildCamera(scene, layout);
    MonsterSetup setup;
    setup.name = "Player";
    setup.nickname = content.match.player.nickname;
    setup.color = content.match.player.color;
    setup.position = layout.playerSpawn;
    setup.map = layout.map;
    setup.levels = content.monster.levels;
    setup.mutagenKind = content.collectibles.mutagenKind;
    setup.tuning = content.monster.tuning;
    setup.punchMarks = &BuildPunchMarks(scene, setup.tuning.punchMarks);
    const BuiltPlayer player = BuildPlayer(scene, setup, *content.progression.powerUpgrade,
                                           *content.progression.moveSpeedUpgrade);
    objects.player = player.controller;
    objects.playerMonster = player.monster.hub;
    objects.playerPoints = player.monster.counter;
    const MonsterHud labels = BuildMonsterHud(scene, player.monster);
    objects.playerNickname = labels.nickname;
    objects.playerColorMark = labels.colorMark;
    const PlayerHud hud = BuildPlayerHud(scene, canvas, player.monster, content.hud);
    objects.playerPointsDisplay = hud.points;
    objects.playerBites = hud.bites;

    for (std::size_t i = 0; i < layout.props.size(); ++i) {
        BuildProp(scene, content, layout.props[i], static_cast<int>(i));
    }
    WireLocation(scene, channels, objects);
}

}  // namespace ma
