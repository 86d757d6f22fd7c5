#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace CustomTimer {
class Timer;
}

namespace ma {

class TimerView;

// Shows a timer's count on a view; configured events (normally the timer's Started and Ticked)
// call PrintTimerValue.
class TimerPresenter : public Component {
public:
    Ref<CustomTimer::Timer> _timer;
    Ref<TimerView> _timerView;

    void PrintTimerValue();
};

}  // namespace ma
