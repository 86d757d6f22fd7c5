#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Component.h"

namespace CustomTimer {
class Timer;
}

namespace ma {

// Interstitials on a repeating timer between the start of a match scene and the start of play,
// from the third match of the player's history on. The count of played matches grows when play
// begins and is checked when the scene starts.
class InterstitialMenuShower : public Component {
public:
    static constexpr std::string_view PLAYED_TIMES_KEY = "player_played_times";

    CustomTimer::Timer* _showInterTimer = nullptr;
    const std::int32_t _showInterAfterTimes = 2;

    // The matches whose play has started; a missing key is created with 0.
    std::int32_t PlayedTimes() const;
    void SetPlayedTimes(std::int32_t value);

    // Listener of the level-started channel.
    void OnLevelStarted();
    // Listener of the gameplay-started channel: counts the match and stops the timer for good.
    void OnGameplayStarted();
    void OnTimerCompleted();
};

}  // namespace ma
