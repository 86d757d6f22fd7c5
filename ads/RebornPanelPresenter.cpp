/*
 * Shows the revive panel, or raises Failed if the reward says the revive was used. Without a
 * reward object the panel is offered.
 */
#include "ads/RebornPanelPresenter.h"

#include "ads/RebornReward.h"
#include "foundations/UIElement.h"

namespace ma {

void RebornPanelPresenter::ShowPanel() {
    RebornReward* reward = _rebornReward.get();
    if (reward && reward->IsReborned()) {
        Failed.Invoke();
        return;
    }
    if (UIElement* panel = _rebornPanel.get()) panel->Show();
    RebornPanelShowed.Invoke();
}

}  // namespace ma
