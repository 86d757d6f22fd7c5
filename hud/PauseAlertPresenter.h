#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace CustomTimer {
class Timer;
}

namespace ma {

class PauseAlertView;
class TimerView;

// Warns of the match's automatic pause: when the pause timer reaches the alert time it shows the
// alert and from then on counts the remaining seconds down on the timer display, until the pause
// begins. Runs once per scene.
class PauseAlertPresenter : public Component {
public:
    // The pause timer value at which the alert appears.
    int _showAlertBeforeSeconds = 11;
    // The same countdown that GamePause pauses the match with.
    Ref<CustomTimer::Timer> _pauseTimer;
    Ref<TimerView> _timerView;
    Ref<PauseAlertView> _pauseAlertView;

    void OnPauseTimerTicked();
    void OnPauseTimerTickedForShow();
    // The pause timer completed, so the pause begins.
    void OnPaused();

    void OnCreate() override;
};

}  // namespace ma
