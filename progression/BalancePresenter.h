#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class TextPresenter;
class WalletSO;

// The coin counter on screen. It remembers the balance it last counted to, so a change made
// while it was not shown is counted up (or down) the next time it prints.
class BalancePresenter : public Component {
public:
    static constexpr std::string_view LAST_PRINTED_AMOUNT_KEY = "last_printed_balance";

    Ref<TextPresenter> _textPresenter;
    WalletSO* _wallet = nullptr;

    // Counts when the balance differs from the last printed one, else prints it as it is.
    void Print();
    // Counts from the balance before the wallet's last change, not from the last printed value.
    void RefreshBalance();

    void OnFirstFrame() override;

private:
    // A missing key is created with the current balance, so the very first showing does not count;
    // a stored value below 0 is reported and taken as missing.
    std::int32_t LastPrintedBalance() const;
    void SetLastPrintedBalance(std::int32_t value);
};

}  // namespace ma
