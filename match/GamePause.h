#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace CustomTimer {
class Timer;
}

namespace ma {

class GameEvent;

// Pauses the match once by holding the game time scale at 0. The pause countdown starts on the
// match timer's first tick (which comes as that timer starts); when it completes the pause
// begins and the resume countdown starts, which only advances if it counts real time.
class GamePause : public Component {
public:
    GameEvent* _pausedEvent = nullptr;
    GameEvent* _resumedEvent = nullptr;
    // The match timer; only its first tick is used.
    Ref<CustomTimer::Timer> _gameplayTimer;
    Ref<CustomTimer::Timer> _pauseTimer;
    Ref<CustomTimer::Timer> _resumeTimer;

    void OnGameplayTimerTicked();
    void OnPauseTimerCompleted();
    // Listeners of the paused channel still run at the old time scale.
    void PauseActivate();
    // The time scale is back at 1 before the resumed channel goes out.
    void Resume();
    void PauseWithoutEvent();
    void ResumeWithoutEvent();

    void OnCreate() override;
};

}  // namespace ma
