/*
 * Fixes the reward type at the call and leaves the report to a routine, which logs it in capitals
 * and hands it to the facade after the wait. The routine reads the type only then.
 */
#include "ads/AdOfferRaiser.h"

#include <cctype>
#include <string>

#include "ads/TavrineIntegration.h"
#include "platform/Engine.h"
#include "progression/UnlockModelReward.h"

namespace ma {

void AdOfferRaiser::Raise() {
    if (_unlockModelReward) _rewardType = _unlockModelReward->GetRewardType(_isInMenu);
    StartRoutine(Report());
}

Routine AdOfferRaiser::Report() {
    co_await WaitRealSeconds(kReportDelaySeconds);
    std::string name = ToString(_rewardType);
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    engine().log().Info("!------\n" + name + "\n------!");
    if (TavrineIntegration* facade = TavrineIntegration::Instance()) {
        facade->RaiseAdOfferEvent(_rewardType);
    }
}

}  // namespace ma
