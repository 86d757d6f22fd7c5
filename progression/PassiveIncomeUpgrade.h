#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class UITextPresenter;
class UpgradeSO;
class WalletSO;

// Coins for the time the application was away, up to 12 hours, at the passive income upgrade's
// value per hour. The first exit (pause, resume or quit) is recorded and kept until the income
// is collected, so the income counts from it.
class PassiveIncomeUpgrade : public Component {
public:
    static constexpr std::string_view LAST_EXIT_KEY = "last_exit_time";
    static constexpr int MAX_MINUTES_GAIN = 720;

    // An income is ready to be shown.
    ConfiguredEvent<> ShowRequest;

    // Its value is the income in coins per 60 minutes away.
    UpgradeSO* _upgradeSO = nullptr;
    WalletSO* _walletSO = nullptr;
    Ref<UITextPresenter> _earnedAmountField;
    // The smallest income worth showing, as a share of the hourly income.
    float _minEarnedAmountToShow = 0.2f;

    // Computes the income since the recorded exit and shows it when it is large enough.
    void Show();
    // Pays the computed income and forgets the exit.
    void Collect();

    std::int32_t EarnedValue() const { return _earnedValue; }

    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static constexpr float kShowDelaySeconds = 0.5f;

    void RecordExit();
    // The earliest date-time when no exit is recorded; a missing key is created with it. A text
    // that is no exit time (an edited file) is reported and taken as none.
    DateTime LastExitTime();
    void SetLastExitTime(DateTime time);

    std::int32_t _earnedValue = 0;
};

}  // namespace ma
