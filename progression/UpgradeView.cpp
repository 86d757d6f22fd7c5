/*
 * Writes an upgrade's state to whichever texts and images are wired, skipping missing ones. The
 * coin price and the free offer share one price text and swap two marks, so the later of
 * UpdateInfo and ShowReward decides what is seen. The background is switched separately and
 * survives both.
 */
#include "progression/UpgradeView.h"

#include "foundations/UITextPresenter.h"
#include "platform/ui/Image.h"
#include "progression/UpgradeSO.h"

namespace ma {

namespace {

void Switch(const Ref<Image>& image, bool on) {
    if (Image* i = image.get()) i->SetEnabled(on);
}

}  // namespace

void UpgradeView::UpdateInfo(const UpgradeSO& upgrade) {
    HideReward();
    if (UITextPresenter* caption = _caption.get()) caption->Print(upgrade.UpgradeName());
    if (UITextPresenter* price = _price.get()) price->Print(static_cast<int>(upgrade.Price()));
    if (UITextPresenter* level = _currentLevel.get()) {
        level->Print(static_cast<int>(upgrade.CurrentLevel()));
    }
    if (Image* icon = _icon.get()) icon->SetSprite(upgrade.UpgradeIcon());
}

void UpgradeView::ShowReward() {
    Switch(_rewardIcon, true);
    Switch(_cointIcon, false);
    if (UITextPresenter* price = _price.get()) price->Print(std::string(kFreePrice));
}

// Swaps only the marks: the price text keeps "FREE" until UpdateInfo prints a number.
void UpgradeView::HideReward() {
    Switch(_rewardIcon, false);
    Switch(_cointIcon, true);
}

void UpgradeView::BlockedBackground() {
    Switch(_disableBG, true);
}

void UpgradeView::UnlockedBackground() {
    Switch(_disableBG, false);
}

}  // namespace ma
