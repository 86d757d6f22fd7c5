#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace CustomTimer {
class Timer;
}

namespace ma {

class GameEvent;
class RaceTimerView;

// The countdown before play: prints every tick on the race timer, and at the end raises the
// gameplay-start channel, shows "GO!" and hides the display shortly after.
class LevelBeginTimer : public Component {
public:
    GameEvent* _gameplayStartEvent = nullptr;
    Ref<CustomTimer::Timer> _countdownTimer;
    Ref<RaceTimerView> _timerView;
    // Seconds of game time that "GO!" stays on screen.
    float _timerViewVisibleDuration = 0.5f;

    // Listens only after starting, so a tick raised from inside the start is not printed. Each
    // call adds another pair of listeners, which are never removed.
    void StartTimer();
    void OnTicked();
    void OnCountdownCompleted();
    void HideTimerView();
};

}  // namespace ma
