/*
 * Prints the current bonus percentage on each enabling; a change while it stays enabled shows only
 * after another ShowPersentsBonus call.
 */
#include "progression/UnlockRewardBonusPresenter.h"

#include "foundations/UITextPresenter.h"
#include "progression/UnlockModelReward.h"

namespace ma {

void UnlockRewardBonusPresenter::OnEnable() {
    ExpectConfigured();
    ShowPersentsBonus();
}

void UnlockRewardBonusPresenter::ShowPersentsBonus() {
    UITextPresenter* text = _textPresenter.get();
    if (text && _modelReward) text->Print(_modelReward->CurrentPercentsBonus());
}

}  // namespace ma
