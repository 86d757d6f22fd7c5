#pragma once

#include "scenes/HudContent.h"
#include "scenes/MatchContent.h"

namespace CustomTimer {
class Timer;
}

namespace ma {

class GameConditionReporter;
class GamePause;
class Image;
class LevelBeginTimer;
class LevelManager;
class MinAndSecView;
class PauseAlertPresenter;
class PauseAlertView;
class RaceTimerView;
class Scene;
class SceneObject;
class Text;
struct GameContent;
struct LocationLayout;

// Everything BuildMatchFlow reads.
struct MatchFlowSetup {
    MatchChannels channels;
    MatchTimers timers;
    // How long "GO!" stays up.
    float goVisibleSeconds = 0.5f;
    PauseAlertMotion pauseAlert;
};

MatchFlowSetup MatchFlowSetupFrom(const GameContent& content, const LocationLayout& layout);

struct BuiltPauseAlert {
    PauseAlertView* view = nullptr;
    Image* halftimeImage = nullptr;
    // The pause countdown's display, on the alert's timer text.
    MinAndSecView* timerView = nullptr;
    Text* timerText = nullptr;
};

struct BuiltMatchFlow {
    SceneObject* object = nullptr;
    GameConditionReporter* reporter = nullptr;
    GamePause* gamePause = nullptr;
    LevelManager* levelManager = nullptr;
    LevelBeginTimer* levelBeginTimer = nullptr;
    CustomTimer::Timer* countdownTimer = nullptr;
    CustomTimer::Timer* matchTimer = nullptr;
    CustomTimer::Timer* pauseTimer = nullptr;
    // Runs on real time while the game stands still.
    CustomTimer::Timer* resumeTimer = nullptr;
    RaceTimerView* raceTimer = nullptr;
    BuiltPauseAlert pauseAlert;
    PauseAlertPresenter* pauseAlertPresenter = nullptr;
};

// Call inside an Engine::LifecycleHold. The countdown, match, pause and resume timers, the
// match flow's object (condition reporter, pause, level manager, start countdown and the pause
// alert's presenter), and their displays on the canvas: the race timer and the pause alert.
BuiltMatchFlow BuildMatchFlow(Scene& scene, SceneObject& canvas, const MatchFlowSetup& setup);

// The countdown's big number.
RaceTimerView& BuildRaceTimer(Scene& scene, SceneObject& canvas);

// The alert, hidden until the pause comes, with its halftime picture and its timer text.
BuiltPauseAlert BuildPauseAlert(Scene& scene, SceneObject& canvas, const PauseAlertMotion& motion);

}  // namespace ma
