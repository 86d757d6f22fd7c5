/*
 * Collected points live in the preferences store alone, so each read goes there and AddPoints
 * reads, adds and writes back.
 */
#include "progression/MonsterModel.h"

#include "platform/Preferences.h"

namespace ma {

float MonsterModel::CollectedPoints() const {
    if (!preferences_->HasKey(_preferencesKey)) preferences_->SetFloat(_preferencesKey, 0.0f);
    return preferences_->GetFloat(_preferencesKey, 0.0f);
}

float MonsterModel::GetUnlockProgress() const {
    // 30 points of 120 give 25; the price must be above 0.
    return CollectedPoints() / _pointsToUnlock * 100.0f;
}

void MonsterModel::AddPoints(float value) {
    preferences_->SetFloat(_preferencesKey, CollectedPoints() + value);
}

}  // namespace ma
