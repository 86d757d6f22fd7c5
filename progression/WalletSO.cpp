/*
 * Reads and writes the coin balance through the stored-count helpers. Each change first copies the
 * balance to the old key and then writes the new one.
 */
#include "progression/WalletSO.h"

#include "foundations/GameEvent.h"
#include "progression/ICostable.h"
#include "progression/StoredCount.h"

namespace ma {

std::int32_t WalletSO::Read(std::string_view key) const {
    return ReadStoredCount(preferences_, log_, "wallet", key);
}

std::int32_t WalletSO::Balance() const {
    return Read(WALLET_KEY);
}

std::int32_t WalletSO::LastBalance() const {
    return Read(OLD_WALLET_KEY);
}

void WalletSO::SetBalance(std::int64_t value) {
    if (!WriteStoredCount(preferences_, WALLET_KEY, value)) return;
    // Raised after the write, so a listener that reads Balance gets the new amount.
    if (_balanceChangedEvent) _balanceChangedEvent->Raise({});
}

void WalletSO::SetLastBalance(std::int64_t value) {
    WriteStoredCount(preferences_, OLD_WALLET_KEY, value);
}

bool WalletSO::IsAbleToBuy(const ICostable& costable) const {
    return Balance() >= costable.Price();
}

void WalletSO::Purchase(ICostable& costable) {
    if (!IsAbleToBuy(costable)) {
        costable.OnPurchaseFailed();
        return;
    }
    // The copy has to come before the balance is overwritten. OnPurchased comes last because it
    // may raise the price, as UpgradeSO does, and the old price is the one to pay.
    SetLastBalance(Balance());
    SetBalance(std::int64_t{Balance()} - costable.Price());
    costable.OnPurchased();
}

void WalletSO::Replenish(int value) {
    if (value < 1) return;
    SetLastBalance(Balance());
    SetBalance(std::int64_t{Balance()} + value);
}

}  // namespace ma
