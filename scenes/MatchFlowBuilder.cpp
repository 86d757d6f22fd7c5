/*
 * Creates the scene objects and components that run a match and points them at each other, at the
 * shared timer lengths and at the channels. MatchFlowSetupFrom gathers the inputs from the content
 * and the layout, and BuildMatchFlow assembles them, with helpers for the race timer and the pause
 * alert. Things that others point at are built first: the timers, then the components that hold
 * them, and each view before its presenter. The returned structs carry plain pointers to what the
 * scene created, and through them WireLocation attaches the listeners.
 */
#include "scenes/MatchFlowBuilder.h"

#include <string>

#include "foundations/MinAndSecView.h"
#include "foundations/Timer.h"
#include "hud/PauseAlertPresenter.h"
#include "hud/PauseAlertView.h"
#include "hud/RaceTimerView.h"
#include "match/GameConditionReporter.h"
#include "match/GamePause.h"
#include "match/LevelBeginTimer.h"
#include "match/LevelManager.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameContent.h"

namespace ma {

namespace {

// The timer gets the pointer to the shared length, not a copy of the seconds, so the value asset
// has to outlive it.
CustomTimer::Timer& AddTimer(Scene& scene, const std::string& name, IntValue* seconds,
                             bool realtime) {
    auto& timer = scene.CreateObject(name).AddComponent<CustomTimer::Timer>();
    timer._timerValue = seconds;
    timer._isRealtime = realtime;
    return timer;
}

}  // namespace

MatchFlowSetup MatchFlowSetupFrom(const GameContent& content, const LocationLayout& layout) {
    MatchFlowSetup setup;
    setup.channels = content.match.channels;
    // Only the timers take the layout into account, since a location may bring its own lengths;
    // the rest comes from the game-wide content.
    setup.timers = TimersOf(layout, content.match);
    setup.goVisibleSeconds = content.match.goVisibleSeconds;
    setup.pauseAlert = content.hud.pauseAlert;
    return setup;
}

RaceTimerView& BuildRaceTimer(Scene& scene, SceneObject& canvas) {
    SceneObject& race = scene.CreateObject("race timer", &canvas);
    race.AddComponent<RectTransform>();
    auto& view = race.AddComponent<RaceTimerView>();
    view._textField = &scene.CreateObject("race text", &race).AddComponent<Text>();
    return view;
}

BuiltPauseAlert BuildPauseAlert(Scene& scene, SceneObject& canvas, const PauseAlertMotion& motion) {
    BuiltPauseAlert built;
    SceneObject& alert = scene.CreateObject("pause alert", &canvas);
    alert.AddComponent<RectTransform>();
    built.view = &alert.AddComponent<PauseAlertView>();
    PauseAlertView& view = *built.view;
    view._startScale = motion.startScale;
    view._angleScale = motion.angleScale;
    view._startPosition = motion.startPosition;
    view._endPosition = motion.endPosition;
    // Looked up, not added: the canvas needs its RectTransform before this call.
    view._canvas = canvas.GetComponent<RectTransform>();
    built.halftimeImage = &scene.CreateObject("halftime", &alert).AddComponent<Image>();
    view._timerHalftimeImage = built.halftimeImage;
    SceneObject& timerObject = scene.CreateObject("alert timer", &alert);
    built.timerText = &timerObject.AddComponent<Text>();
    view._timerText = built.timerText;
    built.timerView = &timerObject.AddComponent<MinAndSecView>();
    // The view of the minutes and seconds writes into the same text that the alert view holds as
    // its timer text.
    built.timerView->_textField = built.timerText;
    // The timer object is switched off separately from its parent, so activating the alert alone
    // does not bring it up. The halftime image has no switch of its own here and follows the
    // alert.
    timerObject.SetActive(false);
    alert.SetActive(false);
    return built;
}

BuiltMatchFlow BuildMatchFlow(Scene& scene, SceneObject& canvas, const MatchFlowSetup& setup) {
    const MatchChannels& channels = setup.channels;
    BuiltMatchFlow built;
    built.countdownTimer = &AddTimer(scene, "countdown timer", setup.timers.countdown, false);
    built.matchTimer = &AddTimer(scene, "match timer", setup.timers.match, false);
    built.pauseTimer = &AddTimer(scene, "pause timer", setup.timers.pause, false);
    // The one real-time timer: its completion is what calls GamePause::Resume in WireLocation, so
    // it has to keep counting while the match is paused.
    built.resumeTimer = &AddTimer(scene, "resume timer", setup.timers.resume, true);

    SceneObject& flow = scene.CreateObject("match flow");
    built.object = &flow;
    built.reporter = &flow.AddComponent<GameConditionReporter>();
    built.reporter->_levelStarted = channels.levelStarted;
    built.reporter->_gameplayStarted = channels.gameplayStarted;
    built.reporter->_playerWin = channels.playerWin;
    built.reporter->_playerLose = channels.playerLose;
    built.reporter->_levelEnd = channels.levelEnd;
    built.gamePause = &flow.AddComponent<GamePause>();
    built.gamePause->_pausedEvent = channels.paused;
    built.gamePause->_resumedEvent = channels.resumed;
    // GamePause works with the same three timers that are returned in the struct, so a listener on
    // one of them hears the very timer that the pause handles.
    built.gamePause->_gameplayTimer = built.matchTimer;
    built.gamePause->_pauseTimer = built.pauseTimer;
    built.gamePause->_resumeTimer = built.resumeTimer;
    built.levelManager = &flow.AddComponent<LevelManager>();

    built.raceTimer = &BuildRaceTimer(scene, canvas);
    built.levelBeginTimer = &flow.AddComponent<LevelBeginTimer>();
    // Despite the field's name this is countdownOver, not gameplayStarted. WireLocation answers
    // countdownOver by calling GameplayStart on the reporter, which holds gameplayStarted, and by
    // starting the match timer, the balancing and the bots. With gameplayStarted here, those
    // listeners would not hear the countdown end.
    built.levelBeginTimer->_gameplayStartEvent = channels.countdownOver;
    built.levelBeginTimer->_countdownTimer = built.countdownTimer;
    built.levelBeginTimer->_timerView = built.raceTimer;
    built.levelBeginTimer->_timerViewVisibleDuration = setup.goVisibleSeconds;

    built.pauseAlert = BuildPauseAlert(scene, canvas, setup.pauseAlert);
    built.pauseAlertPresenter = &flow.AddComponent<PauseAlertPresenter>();
    // The presenter shares the pause timer with GamePause, so the alert and the pause go by one
    // clock.
    built.pauseAlertPresenter->_pauseTimer = built.pauseTimer;
    built.pauseAlertPresenter->_timerView = built.pauseAlert.timerView;
    built.pauseAlertPresenter->_pauseAlertView = built.pauseAlert.view;
    return built;
}

}  // namespace ma
