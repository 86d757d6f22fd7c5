#include "progression/BalancePresenter.h"

#include "foundations/TextPresenter.h"
#include "platform/Engine.h"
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
    if (!preferences.HasKey(LAST_PRINTED_AMOUNT_KEY)) {
        const std::int32_t balance = _wallet ? _wallet->Balance() : 0;
        preferences.SetInt(LAST_PRINTED_AMOUNT_KEY, balance);
        return balance;
    }
    return preferences.GetInt(LAST_PRINTED_AMOUNT_KEY, 0);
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
    SetLastPrintedBalance(balance);
}

}  // namespace ma
