/*
 * Shows the wallet's balance and keeps the last shown amount in the preferences, so a change made
 * between two showings is noticed at the next. Print compares the two and either prints the
 * balance as it stands or leaves it to RefreshBalance, which starts the count and stores the new
 * amount.
 */
#include "progression/BalancePresenter.h"

#include <string>
#include "foundations/TextPresenter.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "progression/WalletSO.h"

namespace ma {

namespace {
constexpr float kCountSeconds = 0.5f;
}  // namespace

void BalancePresenter::OnFirstFrame() {
    Print();
}

std::int32_t BalancePresenter::LastPrintedBalance() const {
    Preferences& preferences = engine().preferences();
    if (preferences.HasKey(LAST_PRINTED_AMOUNT_KEY)) {
        const std::int32_t printed = preferences.GetInt(LAST_PRINTED_AMOUNT_KEY, 0);
        if (printed >= 0) return printed;
        // No balance is ever below 0: taken as missing, so nothing is counted from it.
        engine().log().Warning("balance: the stored \"" + std::string(LAST_PRINTED_AMOUNT_KEY) +
                               "\" is " + std::to_string(printed) +
                               ", below 0; it is set to the balance");
    }
    // Reached for a missing or negative entry. Storing and returning the current balance makes
    // Print's comparison come out equal, so it prints without counting.
    const std::int32_t balance = _wallet ? _wallet->Balance() : 0;
    preferences.SetInt(LAST_PRINTED_AMOUNT_KEY, balance);
    return balance;
}

void BalancePresenter::SetLastPrintedBalance(std::int32_t value) {
    engine().preferences().SetInt(LAST_PRINTED_AMOUNT_KEY, value);
}

void BalancePresenter::Print() {
    if (!_wallet) return;
    if (LastPrintedBalance() != _wallet->Balance()) {
        RefreshBalance();
    } else if (TextPresenter* text = _textPresenter.get()) {
        text->Print(_wallet->Balance());
    }
}

void BalancePresenter::RefreshBalance() {
    if (!_wallet) return;
    const std::int32_t balance = _wallet->Balance();
    if (TextPresenter* text = _textPresenter.get()) {
        text->Counter(_wallet->LastBalance(), balance, kCountSeconds);
    }
    // Stored right after the count is started, and even without a text to show it, so the next
    // Print does not count the same change again.
    SetLastPrintedBalance(balance);
}

}  // namespace ma
