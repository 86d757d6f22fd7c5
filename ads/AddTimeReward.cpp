/*
 * Spends the pending bonus on a timer, dropping it to zero even when the timer was already
 * running.
 */
#include "ads/AddTimeReward.h"

#include "foundations/Timer.h"

namespace ma {

void AddTimeReward::AddTime(CustomTimer::Timer& timer) {
    if (!timer.IsActive()) timer.StartTimer();
    _currentAddValue = 0;
}

}  // namespace ma
