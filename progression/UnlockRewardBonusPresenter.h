#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class UITextPresenter;
class UnlockModelReward;

// Prints the skin bonus the next watched advertisement would bring, each time it is shown.
class UnlockRewardBonusPresenter : public Component {
public:
    UnlockModelReward* _modelReward = nullptr;
    Ref<UITextPresenter> _textPresenter;

    void ShowPersentsBonus();

    void OnEnable() override;
};

}  // namespace ma
