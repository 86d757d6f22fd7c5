#pragma once

#include <cstdint>
#include <string_view>

#include "platform/AssetStore.h"

namespace ma {

class GameEvent;
class ICostable;
class Log;
class Preferences;

// The player's coin balance. Nothing is cached: both values live only in the preferences store,
// so every read sees the latest write of anyone. A stored value below 0, which no write of the
// wallet makes, is reported with its key and replaced by 0. The store and the log are handed
// over at creation: assets().Create<WalletSO>(name, engine.preferences(), engine.log()).
class WalletSO : public DataAsset {
public:
    static constexpr std::string_view WALLET_KEY = "wallet";
    static constexpr std::string_view OLD_WALLET_KEY = "old_wallet";

    WalletSO(Preferences& preferences, Log& log) : preferences_(preferences), log_(log) {}

    // Raised, without arguments, every time the balance is written.
    GameEvent* _balanceChangedEvent = nullptr;

    // A missing key is created with 0.
    std::int32_t Balance() const;
    // The balance just before the last purchase or replenish; a missing key is created with 0.
    std::int32_t LastBalance() const;

    bool IsAbleToBuy(const ICostable& costable) const;
    // Too few coins: only the costable hears of it.
    void Purchase(ICostable& costable);
    // Values below 1 are ignored.
    void Replenish(int value);

private:
    // Both ignore negative values.
    void SetBalance(std::int64_t value);
    void SetLastBalance(std::int64_t value);
    std::int32_t Read(std::string_view key) const;

    Preferences& preferences_;
    Log& log_;
};

}  // namespace ma
