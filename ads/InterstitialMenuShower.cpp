/*
 * Repeats interstitials on a timer until play begins. OnLevelStarted starts the timer once enough
 * matches are on record, each completion asks for an interstitial and restarts the timer, and
 * OnGameplayStarted counts the match and switches the timer's object off.
 */
#include "ads/InterstitialMenuShower.h"

#include "ads/InterstitialShower.h"
#include "foundations/Timer.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"

namespace ma {

std::int32_t InterstitialMenuShower::PlayedTimes() const {
    Preferences& preferences = engine().preferences();
    if (!preferences.HasKey(PLAYED_TIMES_KEY)) preferences.SetInt(PLAYED_TIMES_KEY, 0);
    return preferences.GetInt(PLAYED_TIMES_KEY, 0);
}

void InterstitialMenuShower::SetPlayedTimes(std::int32_t value) {
    engine().preferences().SetInt(PLAYED_TIMES_KEY, value);
}

void InterstitialMenuShower::OnLevelStarted() {
    // This match is not counted yet: 0 and 1 are turned away, 2 lets the third match through.
    if (PlayedTimes() < _showInterAfterTimes || !_showInterTimer) return;
    _showInterTimer->StartTimer();
    // Added on every start and never removed, as the timer is stopped for good at play.
    _showInterTimer->Completed.AddListener<&InterstitialMenuShower::OnTimerCompleted>(*this);
}

void InterstitialMenuShower::OnGameplayStarted() {
    const std::int32_t played = PlayedTimes();
    if (played < INT32_MAX) SetPlayedTimes(played + 1);
    if (_showInterTimer) _showInterTimer->object().SetActive(false);
}

void InterstitialMenuShower::OnTimerCompleted() {
    InterstitialShower::Show(true);
    // Restarted even when the cooldown dropped the request, so the next completion tries again.
    if (_showInterTimer) _showInterTimer->StartTimer();
}

}  // namespace ma
