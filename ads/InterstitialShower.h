#pragma once

#include "platform/DateTime.h"

namespace ma {

// The gate in front of every interstitial the game asks for: within 30 seconds of a rewarded
// advertisement's reward, by the device's local clock, a request with cooldown is dropped.
// Static: it has no instances, and its moment lasts for the run (not persisted).
class InterstitialShower {
public:
    InterstitialShower() = delete;

    static constexpr int SHOW_COOLDOWN_IN_SECONDS = 30;

    // Asks the facade for an interstitial unless `withCooldown` and a reward came less than
    // SHOW_COOLDOWN_IN_SECONDS ago. Does not move the moment of the last reward.
    static void Show(bool withCooldown);
    // A reward of a rewarded advertisement has just been received.
    static void OnRewardReceived();

    static DateTime LastShowTime() { return _lastShowTime; }
    // Forgets the last reward, as a new run of the program starts with (tests run many runs in
    // one process).
    static void Reset() { _lastShowTime = DateTime::MinValue(); }

private:
    static inline DateTime _lastShowTime = DateTime::MinValue();
};

}  // namespace ma
