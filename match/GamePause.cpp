/*
 * Chains timers into a pause: the match timer's tick starts the pause countdown, whose completion
 * calls PauseActivate. Both pause and resume act through the engine's time scale.
 */
#include "match/GamePause.h"

#include "foundations/GameEvent.h"
#include "foundations/Timer.h"
#include "platform/Engine.h"

namespace ma {

void GamePause::OnCreate() {
    ExpectConfigured();
    if (CustomTimer::Timer* timer = _pauseTimer.get()) {
        timer->Completed.AddListener<&GamePause::OnPauseTimerCompleted>(*this);
    }
    if (CustomTimer::Timer* timer = _gameplayTimer.get()) {
        timer->Ticked.AddListener<&GamePause::OnGameplayTimerTicked>(*this);
    }
}

void GamePause::OnGameplayTimerTicked() {
    if (CustomTimer::Timer* timer = _pauseTimer.get()) timer->StartTimer();
    if (CustomTimer::Timer* timer = _gameplayTimer.get()) {
        // Without this removal each later tick would start the pause countdown again.
        timer->Ticked.RemoveListener<&GamePause::OnGameplayTimerTicked>(*this);
    }
}

void GamePause::OnPauseTimerCompleted() {
    PauseActivate();
}

void GamePause::PauseActivate() {
    if (CustomTimer::Timer* timer = _resumeTimer.get()) timer->StartTimer();
    if (_pausedEvent) _pausedEvent->Raise({});
    engine().time().SetTimeScale(0.0f);
}

void GamePause::Resume() {
    // Sets 1 outright instead of restoring an earlier scale.
    engine().time().SetTimeScale(1.0f);
    if (_resumedEvent) _resumedEvent->Raise({});
}

// Changes the time scale alone, so the paused channel stays silent and the resume countdown is not
// started.
void GamePause::PauseWithoutEvent() {
    engine().time().SetTimeScale(0.0f);
}

void GamePause::ResumeWithoutEvent() {
    engine().time().SetTimeScale(1.0f);
}

}  // namespace ma
