#include "scenes/ProgressionContent.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/TextFormat.h"
#include "progression/UpgradeSO.h"
#include "scenes/ContentFields.h"
#include "scenes/MonsterContent.h"

namespace ma {

namespace {

UpgradeSO& ReadUpgrade(const nlohmann::json& doc, const char* key, const std::string& asset,
                       ContentAssets& assets) {
    const nlohmann::json& data = ReadObject(doc, "", key);
    const std::string name = ReadText(data, key, "name");
    // The upgrade's level is saved under its name.
    const std::string place = PlaceOf(key, "name");
    ClaimSavedKey(assets, name + std::string(UpgradeSO::kLevelKeySuffix), place,
                  place + " in upgrades.json");
    const int priceN = ReadInt(data, key, "priceN", 0, kContentMaxInt);
    const int priceM = ReadInt(data, key, "priceM", 0, kContentMaxInt);
    // Values never fall with the level, so a bought level is never worse than the one before.
    const float upgradeN = ReadFloat(data, key, "upgradeN", 0.0f, kContentMaxFloat);
    const float upgradeM = ReadFloat(data, key, "upgradeM", 0.0f, kContentMaxFloat);
    const float levelValue = ReadFloat(data, key, "levelUpgradeValue", 0.0f, kContentMaxFloat);
    UpgradeSO& upgrade = assets.staged.Create<UpgradeSO>(asset, assets.preferences, assets.log);
    upgrade._upgradeName = name;
    // The art of an upgrade goes by its name.
    upgrade._upgradeIcon = Sprite{name + " icon"};
    upgrade._priceN = priceN;
    upgrade._priceM = priceM;
    upgrade._upgradeN = upgradeN;
    upgrade._upgradeM = upgradeM;
    upgrade._levelUpgradeValue = levelValue;
    return upgrade;
}

}  // namespace

std::vector<UpgradeSO*> ProgressionContent::Upgrades() const {
    return {powerUpgrade, moveSpeedUpgrade};
}

ProgressionContent ReadUpgradesFile(const nlohmann::json& doc, ContentAssets& assets) {
    ProgressionContent content;
    content.powerUpgrade = &ReadUpgrade(doc, "power", "power upgrade", assets);
    // The power upgrade's value is the player's starting points.
    const UpgradeSO& power = *content.powerUpgrade;
    if (power._upgradeN < kNewMonsterPoints) {
        throw ContentFault{"power.upgradeN",
                           "the player must start with at least a new monster's points (1)"};
    }
    // Bots draw their starts up to the player's, and a death scatters a mutagen for every ten
    // points: beyond this, the first deaths of a match bury it in thousands of bodies.
    constexpr float kMaxStartPoints = 10000.0f;
    const float firstLevelValue = power._upgradeN + power._upgradeM * power._levelUpgradeValue;
    if (firstLevelValue > kMaxStartPoints) {
        throw ContentFault{"power", "its first level gives " + FormatNumber(firstLevelValue, "0") +
                                        " starting points; at most 10000 make a playable start"};
    }
    content.moveSpeedUpgrade = &ReadUpgrade(doc, "moveSpeed", "move speed upgrade", assets);
    content.passiveIncomeUpgrade =
        &ReadUpgrade(doc, "passiveIncome", "passive income upgrade", assets);
    content.minIncomeShareToShow = ReadFloat(ReadObject(doc, "", "passiveIncome"), "passiveIncome",
                                             "minShareToShow", 0.0f, kContentMaxFloat);
    return content;
}

}  // namespace ma
