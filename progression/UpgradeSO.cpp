/*
 * Works out an upgrade's price and value afresh from the stored level on each call, so a level
 * change shows in the next read. The wallet reports a purchase through OnPurchased, which raises
 * the level by one. Reading can also write: CurrentLevel creates or repairs the key.
 */
#include "progression/UpgradeSO.h"

#include <algorithm>
#include <limits>

#include "platform/Excerpt.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace ma {

namespace {
constexpr std::int32_t kFirstLevel = 1;

std::int32_t Saturated(std::int64_t value) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, kMin, kMax));
}
}  // namespace

std::string UpgradeSO::LevelKey() const {
    return _upgradeName + std::string(kLevelKeySuffix);
}

std::int32_t UpgradeSO::CurrentLevel() const {
    const std::string key = LevelKey();
    if (!preferences_.HasKey(key)) preferences_.SetInt(key, kFirstLevel);
    const std::int32_t level = preferences_.GetInt(key, kFirstLevel);
    if (level >= kFirstLevel) return level;
    log_.Warning("upgrade " + Excerpt(_upgradeName) + ": the stored " + Excerpt(key) + " is " +
                 std::to_string(level) + ", below the first level 1; it is set to 1");
    // Writing 1 back lets the next read find a valid level, so the warning is not repeated.
    preferences_.SetInt(key, kFirstLevel);
    return kFirstLevel;
}

void UpgradeSO::SetCurrentLevel(std::int32_t level) {
    preferences_.SetInt(LevelKey(), level);
}

std::int32_t UpgradeSO::Price() const {
    // Widening to 64 bits keeps the product from overflowing before Saturated cuts it. With base
    // 100 and step 50, level 3 costs 250, and level 1 already costs 150.
    return Saturated(std::int64_t{_priceN} + std::int64_t{CurrentLevel()} * _priceM);
}

float UpgradeSO::Value() const {
    return _upgradeN + (_upgradeM * static_cast<float>(CurrentLevel())) * _levelUpgradeValue;
}

void UpgradeSO::LevelUp() {
    // At the largest 32-bit level the step changes nothing.
    SetCurrentLevel(Saturated(std::int64_t{CurrentLevel()} + 1));
}

void UpgradeSO::OnPurchased() {
    LevelUp();
}

void UpgradeSO::OnPurchaseFailed() {
    log_.Info("Not enaught money to buy " + _upgradeName);
}

}  // namespace ma
