#pragma once

#include <cstdint>

namespace ma {

// Anything the wallet can sell.
class ICostable {
public:
    virtual ~ICostable() = default;

    // The current price in coins.
    virtual std::int32_t Price() const = 0;
    // Called by the wallet after the coins were taken.
    virtual void OnPurchased() = 0;
    // Called by the wallet when the balance was too low.
    virtual void OnPurchaseFailed() = 0;
};

}  // namespace ma
