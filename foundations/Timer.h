#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace ma {
class IntValue;
}

namespace CustomTimer {

// A whole-second countdown in scaled game time or in real time. Each step lowers the count by
// one, raises Ticked and waits a second; the step runs once at the start, inside StartTimer.
//
// With _allowZeroValue a duration of N counts N-1 .. 0 on ticks at 0 .. N-1 s and completes at
// N s; without it the count stops at 1 and completes at N-1 s.
//
// Disabling suspends a running timer (count and IsActive kept); enabling resumes it with an
// immediate step, so each disable and enable costs one step of the count.
class Timer : public ma::Component {
public:
    ma::IntValue* _timerValue = nullptr;
    bool _isRealtime = false;
    bool _allowZeroValue = true;

    ma::ConfiguredEvent<> Ticked;
    ma::ConfiguredEvent<> Started;
    ma::ConfiguredEvent<> Completed;

    // Begins from the duration read at creation. A timer already running is not stopped: its
    // routine goes on alongside the new one, on the same count.
    void StartTimer();
    // Negative values are ignored.
    void IncreaseTimerDuration(int seconds);

    bool IsActive() const { return isActive_; }
    int Seconds() const { return _currentSeconds; }
    // The duration asset's current value, not the copy taken at creation.
    int StartSeconds() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ma::Routine Countdown();
    ma::RoutineWait WaitOneSecond() const;

    bool isActive_ = false;
    int _startSecondsValue = 0;
    int _currentSeconds = 0;
};

}  // namespace CustomTimer
