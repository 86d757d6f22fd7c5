#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class Image;
class UITextPresenter;
class UpgradeSO;

// The look of one upgrade button: caption, price and level, the upgrade's icon, the coin mark
// beside the price or the advertisement mark of a free offer, and a background that marks the
// button as not affordable. Marks and background are switched by their image components, not
// their objects.
class UpgradeView : public Component {
public:
    Ref<UITextPresenter> _caption;
    Ref<UITextPresenter> _price;
    Ref<UITextPresenter> _currentLevel;
    Ref<Image> _icon;
    Ref<Image> _cointIcon;
    Ref<Image> _rewardIcon;
    Ref<Image> _disableBG;

    static constexpr const char* kFreePrice = "FREE";

    // Back to the coin price: name, price, level and icon of `upgrade`.
    void UpdateInfo(const UpgradeSO& upgrade);
    // The free offer: the advertisement mark and "FREE" for the price.
    void ShowReward();
    void HideReward();
    void BlockedBackground();
    void UnlockedBackground();
};

}  // namespace ma
