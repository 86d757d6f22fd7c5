/*
 * Drives the race display from a countdown timer: StartTimer hooks up the handlers, ticks print
 * the remaining value, and completion hands over to gameplay.
 */
#include "match/LevelBeginTimer.h"

#include "foundations/GameEvent.h"
#include "foundations/Timer.h"
#include "hud/RaceTimerView.h"
#include "platform/SceneObject.h"

namespace ma {

void LevelBeginTimer::StartTimer() {
    CustomTimer::Timer* timer = _countdownTimer.get();
    if (!timer) return;
    timer->StartTimer();
    timer->Ticked.AddListener<&LevelBeginTimer::OnTicked>(*this);
    timer->Completed.AddListener<&LevelBeginTimer::OnCountdownCompleted>(*this);
}

void LevelBeginTimer::OnTicked() {
    CustomTimer::Timer* timer = _countdownTimer.get();
    RaceTimerView* view = _timerView.get();
    // The tick carries no value, so the seconds are read from the timer.
    if (timer && view) view->Print(timer->Seconds());
}

void LevelBeginTimer::OnCountdownCompleted() {
    if (_gameplayStartEvent) _gameplayStartEvent->Raise({});
    if (RaceTimerView* view = _timerView.get()) view->Print("GO!");
    // The hide is scheduled rather than immediate, so "GO!" stays readable after the
    // gameplay-start channel has gone out.
    Schedule(_timerViewVisibleDuration, [this] { HideTimerView(); });
}

void LevelBeginTimer::HideTimerView() {
    if (RaceTimerView* view = _timerView.get()) view->object().SetActive(false);
}

}  // namespace ma
