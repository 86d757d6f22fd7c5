/*
 * Works out the advertisement bonus from a stored count of declined offers. Declining raises the
 * count, crediting the bonus clears it, and the placement is chosen from the same percentage.
 */
#include "progression/UnlockModelReward.h"

#include <limits>

#include "platform/Preferences.h"
#include "progression/MonsterModel.h"
#include "progression/PlayerSkinsInfo.h"

namespace ma {

std::int32_t UnlockModelReward::Skips() const {
    if (!preferences_.HasKey(REWARD_SKIPS_AMOUNT)) preferences_.SetInt(REWARD_SKIPS_AMOUNT, 0);
    return preferences_.GetInt(REWARD_SKIPS_AMOUNT, 0);
}

float UnlockModelReward::CurrentPercentsBonus() const {
    // With the defaults, 0, 1, 2 and 3 skips give 20, 40, 60 and 80; 4 skips give 100, cut to 80.
    float bonus = _addPercent + _addByEverySkip * static_cast<float>(Skips());
    // Reached by a negative stored count: -1 gives 0, raised to 20.
    if (bonus < _addPercent) {
        bonus = _addPercent;
    } else if (bonus > _maxAddPercent) {
        bonus = _maxAddPercent;
    }
    return bonus;
}

void UnlockModelReward::OnRewardSkipped() {
    const std::int32_t skips = Skips();
    // At the top of the range the count stays put, as adding 1 would overflow.
    if (skips < std::numeric_limits<std::int32_t>::max()) {
        preferences_.SetInt(REWARD_SKIPS_AMOUNT, skips + 1);
    }
}

void UnlockModelReward::AddUnlockPoints() {
    MonsterModel* model = _skinsInfo ? _skinsInfo->UnlockModel() : nullptr;
    if (!model || model->GetUnlockProgress() >= 100.0f) return;
    const float bonus = CurrentPercentsBonus();
    // A bonus of 40 on a price of 500 adds 200 points.
    model->AddPoints(bonus / 100.0f * model->PointsToUnlock());
    preferences_.SetInt(REWARD_SKIPS_AMOUNT, 0);
}

AdRewardType UnlockModelReward::GetRewardType(bool isInMenu) const {
    const float bonus = CurrentPercentsBonus();
    // Exact comparison works for the default settings, since whole numbers this small are exact in
    // a float.
    if (bonus == 20.0f) return isInMenu ? AdRewardType::menu_skin_20 : AdRewardType::game_skin_20;
    if (bonus == 40.0f) return isInMenu ? AdRewardType::menu_skin_40 : AdRewardType::game_skin_40;
    if (bonus == 60.0f) return isInMenu ? AdRewardType::menu_skin_60 : AdRewardType::game_skin_60;
    if (bonus == 80.0f) return isInMenu ? AdRewardType::menu_skin_80 : AdRewardType::game_skin_80;
    return AdRewardType::skin;
}

}  // namespace ma
