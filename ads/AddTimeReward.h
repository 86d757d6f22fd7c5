#pragma once

#include <cstdint>

#include "platform/AssetStore.h"

namespace CustomTimer {
class Timer;
}

namespace ma {

// A pending bonus of extra seconds; it outlives scenes with its asset.
class AddTimeReward : public DataAsset {
public:
    std::int32_t _addSecondsValue = 30;
    std::int32_t _currentAddValue = 0;

    // Starts the timer unless it runs already, and the bonus is spent.
    void AddTime(CustomTimer::Timer& timer);
    void RewardRecieve() { _currentAddValue = _addSecondsValue; }
    bool IsHasReward() const { return _currentAddValue > 0; }
};

}  // namespace ma
