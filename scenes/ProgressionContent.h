#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace ma {

class UpgradeSO;
class WalletSO;
struct ContentAssets;

// The player's upgrades (upgrades.json) and the wallet that pays for them.
struct ProgressionContent {
    UpgradeSO* powerUpgrade = nullptr;
    UpgradeSO* moveSpeedUpgrade = nullptr;
    // Its value is the coins paid per hour away, up to 12 hours.
    UpgradeSO* passiveIncomeUpgrade = nullptr;
    // The smallest income the menu shows, as a share of the hourly income.
    float minIncomeShareToShow = 0.2f;
    // No file's: made once the content is sound, since it tells the match when the balance changes.
    WalletSO* wallet = nullptr;

    // Every upgrade of the file, in its order.
    std::vector<UpgradeSO*> Upgrades() const;
};

// upgrades.json: the power, the move speed and the passive income upgrade; the player starts
// with the power's value.
ProgressionContent ReadUpgradesFile(const nlohmann::json& doc, ContentAssets& assets);

}  // namespace ma
