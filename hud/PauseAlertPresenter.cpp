/*
 * Works as a small state machine whose state is the set of listeners on the pause timer. At first
 * it only waits for the alert time, then it prints each tick, and on completion it hides the alert
 * and removes its listeners.
 */
#include "hud/PauseAlertPresenter.h"

#include "foundations/Timer.h"
#include "foundations/TimerView.h"
#include "hud/PauseAlertView.h"
#include "platform/SceneObject.h"

namespace ma {

void PauseAlertPresenter::OnCreate() {
    ExpectConfigured();
    if (CustomTimer::Timer* timer = _pauseTimer.get()) {
        timer->Ticked.AddListener<&PauseAlertPresenter::OnPauseTimerTicked>(*this);
    }
}

void PauseAlertPresenter::OnPauseTimerTicked() {
    CustomTimer::Timer* timer = _pauseTimer.get();
    // The match is exact: with the default of 11, a tick at 12 does nothing and the tick at 11
    // raises the alert. A timer that skips that value raises none.
    if (!timer || timer->Seconds() != _showAlertBeforeSeconds) return;
    if (PauseAlertView* alert = _pauseAlertView.get()) alert->Show();
    // Dropping this listener keeps the alert from being shown again.
    timer->Ticked.RemoveListener<&PauseAlertPresenter::OnPauseTimerTicked>(*this);
    timer->Ticked.AddListener<&PauseAlertPresenter::OnPauseTimerTickedForShow>(*this);
    timer->Completed.AddListener<&PauseAlertPresenter::OnPaused>(*this);
}

void PauseAlertPresenter::OnPauseTimerTickedForShow() {
    CustomTimer::Timer* timer = _pauseTimer.get();
    TimerView* view = _timerView.get();
    if (timer && view) view->Print(timer->Seconds());
}

void PauseAlertPresenter::OnPaused() {
    if (PauseAlertView* alert = _pauseAlertView.get()) alert->Hide();
    if (CustomTimer::Timer* timer = _pauseTimer.get()) {
        timer->Ticked.RemoveListener<&PauseAlertPresenter::OnPauseTimerTickedForShow>(*this);
        timer->Completed.RemoveListener<&PauseAlertPresenter::OnPaused>(*this);
    }
    if (TimerView* view = _timerView.get()) view->object().SetActive(false);
}

}  // namespace ma
