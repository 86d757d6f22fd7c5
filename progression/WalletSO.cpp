#include "progression/WalletSO.h"

#include <limits>
#include <string>

#include "foundations/GameEvent.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "progression/ICostable.h"

namespace ma {

namespace {
// Sums that pass the top of the 32-bit range keep the largest balance the store can hold
// rather than wrapping around to a negative one.
std::int32_t Saturated(std::int64_t value) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value > kMax ? kMax : value);
}
}  // namespace

std::int32_t WalletSO::Read(std::string_view key) const {
    if (!preferences_.HasKey(key)) preferences_.SetInt(key, 0);
    const std::int32_t value = preferences_.GetInt(key, 0);
    if (value >= 0) return value;
    // The setters never store one, so the file was edited or damaged; the rest of it stays.
    log_.Warning("wallet: the stored \"" + std::string(key) + "\" is " + std::to_string(value) +
                 ", below 0; it is set to 0");
    preferences_.SetInt(key, 0);
    return 0;
}

std::int32_t WalletSO::Balance() const {
    return Read(WALLET_KEY);
}

std::int32_t WalletSO::LastBalance() const {
    return Read(OLD_WALLET_KEY);
}

void WalletSO::SetBalance(std::int64_t value) {
    if (value < 0) return;
    preferences_.SetInt(WALLET_KEY, Saturated(value));
    if (_balanceChangedEvent) _balanceChangedEvent->Raise({});
}

void WalletSO::SetLastBalance(std::int64_t value) {
    if (value < 0) return;
    preferences_.SetInt(OLD_WALLET_KEY, Saturated(value));
}

bool WalletSO::IsAbleToBuy(const ICostable& costable) const {
    return Balance() >= costable.Price();
}

void WalletSO::Purchase(ICostable& costable) {
    if (!IsAbleToBuy(costable)) {
        costable.OnPurchaseFailed();
        return;
    }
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
