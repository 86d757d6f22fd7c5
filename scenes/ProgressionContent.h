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
    // No file's: made once the content is sound, since it tells the match when the balance changes.
    WalletSO* wallet = nullptr;

    // Every upgrade of the file, in its order.
    std::vector<UpgradeSO*> Upgrades() const;
};

// upgrades.json: the power and the move speed upgrade; the player starts with the power's value.
ProgressionContent ReadUpgradesFile(const nlohmann::json& doc, ContentAssets& assets);

}  // namespace ma
