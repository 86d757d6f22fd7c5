#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class RebornReward;
class UIElement;

// Offers the revive when the player dies, unless it was used in this match already.
class RebornPanelPresenter : public Component {
public:
    ConfiguredEvent<> RebornPanelShowed;
    ConfiguredEvent<> Failed;

    Ref<RebornReward> _rebornReward;
    Ref<UIElement> _rebornPanel;

    void ShowPanel();
};

}  // namespace ma
