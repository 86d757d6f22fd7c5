/*
 * Decides at the first frame whether the rating window is due, by comparing the match counter with
 * the one stored under LAST_LEVEL_ID. Showing the window does not move the stored counter; only
 * the remind button does.
 */
#include "menus/RateWindowShower.h"

#include "ads/LevelAnalyticMaster.h"
#include "menus/RateWindow.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

namespace ma {

std::int32_t RateWindowShower::LastLevelId() {
    Preferences& preferences = engine().preferences();
    if (!preferences.HasKey(LAST_LEVEL_ID)) {
        preferences.SetInt(LAST_LEVEL_ID, LevelAnalyticMaster::LevelID(preferences));
    }
    return preferences.GetInt(LAST_LEVEL_ID, 0);
}

void RateWindowShower::OnFirstFrame() {
    RateWindow* window = _rateWindow.get();
    if (!window) return;
    // With 4 stored, a counter of 4 keeps the window closed and 5 opens it. LastLevelId is
    // evaluated first, so the key is created even when the window may not show.
    if (LastLevelId() < LevelAnalyticMaster::LevelID(engine().preferences()) &&
        window->IsAllowToShow()) {
        window->Show();
    }
}

void RateWindowShower::ShowRateWindow() {
    if (RateWindow* window = _rateWindow.get()) window->Show();
}

void RateWindowShower::OnRemindClick() {
    Preferences& preferences = engine().preferences();
    preferences.SetInt(LAST_LEVEL_ID, LevelAnalyticMaster::LevelID(preferences));
}

}  // namespace ma
