#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/AssetStore.h"
#include "platform/render/Sprite.h"
#include "progression/ICostable.h"

namespace ma {

class Log;
class Preferences;

// One purchasable upgrade: every purchase raises its persisted level by one, and price and value
// grow linearly with the level. The level is kept under _upgradeName followed by "_level",
// so two assets of one upgrade name share a level. The store and the log are handed over at
// creation: assets().Create<UpgradeSO>(name, engine.preferences(), engine.log()).
class UpgradeSO : public DataAsset, public ICostable {
public:
    // The level's key is the upgrade's name followed by this.
    static constexpr std::string_view kLevelKeySuffix = "_level";

    UpgradeSO(Preferences& preferences, Log& log) : preferences_(preferences), log_(log) {}

    // The base price.
    std::int32_t _priceN = 0;
    // The price increase per level.
    std::int32_t _priceM = 0;
    // The base value.
    float _upgradeN = 0.0f;
    // The value increase per level.
    float _upgradeM = 0.0f;
    // A further factor on the per-level increase.
    float _levelUpgradeValue = 0.0f;
    // The caption on the upgrade's button.
    std::string _upgradeName;
    Sprite _upgradeIcon;

    // Starts at 1; a missing key is created with 1, and a stored level below 1, which no
    // purchase makes, is reported with its key and replaced by 1.
    std::int32_t CurrentLevel() const;
    // _priceN + level * _priceM, kept inside the 32-bit range instead of wrapping.
    std::int32_t Price() const override;
    // _upgradeN + (_upgradeM * level) * _levelUpgradeValue, in single precision.
    float Value() const;
    const std::string& UpgradeName() const { return _upgradeName; }
    const Sprite& UpgradeIcon() const { return _upgradeIcon; }
    std::string LevelKey() const;

    void LevelUp();
    void OnPurchased() override;
    void OnPurchaseFailed() override;

private:
    void SetCurrentLevel(std::int32_t level);

    Preferences& preferences_;
    Log& log_;
};

}  // namespace ma
