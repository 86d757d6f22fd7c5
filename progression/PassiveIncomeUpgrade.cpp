/*
 * Turns time away into coins. A pause or quit stores a moment in the preferences, Show converts
 * the time since then into _earnedValue and raises ShowRequest, and Collect pays that sum and
 * clears the moment. DateTime::MinValue stands for no exit: RecordExit writes only over it, and
 * Show stops at it.
 */
#include "progression/PassiveIncomeUpgrade.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "foundations/UITextPresenter.h"
#include "platform/Engine.h"
#include "platform/Excerpt.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Preferences.h"
#include "progression/UpgradeSO.h"
#include "progression/WalletSO.h"

namespace ma {

void PassiveIncomeUpgrade::OnFirstFrame() {
    Schedule(kShowDelaySeconds, [this] { Show(); });
}

void PassiveIncomeUpgrade::OnApplicationPause(bool /*paused*/) {
    RecordExit();
}

void PassiveIncomeUpgrade::OnApplicationQuit() {
    RecordExit();
}

DateTime PassiveIncomeUpgrade::LastExitTime() {
    Preferences& preferences = engine().preferences();
    if (!preferences.HasKey(LAST_EXIT_KEY)) {
        preferences.SetString(LAST_EXIT_KEY, std::to_string(DateTime::MinValue().ToBinary()));
        return DateTime::MinValue();
    }
    const std::string text = preferences.GetString(LAST_EXIT_KEY);
    std::int64_t data = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, data);
    std::optional<DateTime> time;
    // from_chars also succeeds on a numeric prefix, so stop must reach the end for "123abc" to be
    // refused.
    if (error == std::errc() && stop == end) time = engine().clock().FromBinary(data);
    if (time) return *time;
    engine().log().Warning("passive income: the stored \"" + std::string(LAST_EXIT_KEY) + "\" is " +
                           Excerpt(text) + ", not a moment; it is taken as no exit recorded");
    // Replacing the bad text keeps the warning from repeating on the next read and lets RecordExit
    // store a new moment.
    SetLastExitTime(DateTime::MinValue());
    return DateTime::MinValue();
}

void PassiveIncomeUpgrade::SetLastExitTime(DateTime time) {
    engine().preferences().SetString(LAST_EXIT_KEY, std::to_string(time.ToBinary()));
}

void PassiveIncomeUpgrade::RecordExit() {
    if (LastExitTime() == DateTime::MinValue()) SetLastExitTime(engine().clock().Now());
}

void PassiveIncomeUpgrade::Show() {
    const DateTime exit = LastExitTime();
    if (exit == DateTime::MinValue() || !_upgradeSO) return;
    // A clock set back before the exit gives no income rather than a negative one.
    const double minutes = std::clamp((engine().clock().Now() - exit).TotalMinutes(), 0.0,
                                      static_cast<double>(MAX_MINUTES_GAIN));
    const float value = _upgradeSO->Value();
    // At a value of 120, 90 minutes give 90 * 2 = 180 coins, and the 720-minute cap gives 1440.
    _earnedValue = TruncateToInt(static_cast<float>(minutes) * (value / 60.0f));
    // With 120 and a share of 0.2 the threshold is 24, so 10 minutes (20 coins) stay unshown. The
    // exit is kept, and a later Show still counts from it.
    if (_minEarnedAmountToShow * value > static_cast<float>(_earnedValue)) return;
    if (UITextPresenter* field = _earnedAmountField.get()) field->Print(_earnedValue);
    ShowRequest.Invoke();
}

void PassiveIncomeUpgrade::Collect() {
    if (_walletSO) _walletSO->Replenish(_earnedValue);
    // A second Collect without a new Show therefore adds 0.
    _earnedValue = 0;
    SetLastExitTime(DateTime::MinValue());
}

}  // namespace ma
