/*
 * Runs a countdown as a routine over one shared count. OnCreate copies the duration, StartTimer
 * resets the count from that copy and starts Countdown, and a disable and enable replace the
 * stopped routine with a fresh one that goes on from the kept count.
 */
#include "foundations/Timer.h"

#include "foundations/IntValue.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace CustomTimer {

void Timer::StartTimer() {
    // The flag and count are set before Started is raised, so its listeners read an active timer
    // with the full duration.
    isActive_ = true;
    _currentSeconds = _startSecondsValue;
    Started.Invoke();
    StartRoutine(Countdown());
}

void Timer::IncreaseTimerDuration(int seconds) {
    // Countdown reads the count again at each step, so added seconds lengthen its loop; during the
    // final zero step they no longer delay completion.
    if (seconds >= 0) _currentSeconds += seconds;
}

int Timer::StartSeconds() const {
    return _timerValue ? _timerValue->Value() : 0;
}

void Timer::OnCreate() {
    ExpectConfigured();
    if (!_timerValue) {
        engine().log().Error("Timer on '" + object().name() + "' has no duration value");
    }
    _startSecondsValue = StartSeconds();
    _currentSeconds = _startSecondsValue;
}

void Timer::OnEnable() {
    if (isActive_) StartRoutine(Countdown());
}

// The engine keeps routines running through a disable; the timer stands still instead.
void Timer::OnDisable() {
    StopAllRoutines();
}

ma::Routine Timer::Countdown() {
    while (_currentSeconds > 1) {
        --_currentSeconds;
        Ticked.Invoke();
        co_await WaitOneSecond();
    }
    // The loop stops at 1 and this step takes the count to 0: a duration of 3 ticks at 2, 1 and 0.
    if (_allowZeroValue) {
        --_currentSeconds;
        Ticked.Invoke();
        co_await WaitOneSecond();
    }
    // Cleared before Completed, so a listener can call StartTimer; clearing it afterwards would
    // undo the flag that call sets.
    isActive_ = false;
    Completed.Invoke();
}

ma::RoutineWait Timer::WaitOneSecond() const {
    return _isRealtime ? ma::WaitRealSeconds(1.0f) : ma::WaitSeconds(1.0f);
}

}  // namespace CustomTimer
