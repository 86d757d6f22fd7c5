#include "progression/UpgradePresenter.h"

#include "ads/AdOfferRaiser.h"
#include "ads/RewardedPlacement.h"
#include "progression/UpgradeSO.h"
#include "progression/UpgradeView.h"
#include "progression/WalletSO.h"

namespace ma {

void UpgradePresenter::OnFirstFrame() {
    UpdateInfo();
}

void UpgradePresenter::UpdateInfo() {
    UpgradeView* view = _upgradeView.get();
    if (!view || !_upgradeSO || !_wallet) return;
    view->UpdateInfo(*_upgradeSO);
    if (_wallet->IsAbleToBuy(*_upgradeSO)) {
        view->UnlockedBackground();
        return;
    }
    if (_isAdWatched) {
        view->BlockedBackground();
        return;
    }
    view->ShowReward();
    SendAdOffer();
}

void UpgradePresenter::SendAdOffer() {
    if (AdOfferRaiser* raiser = _adOfferRaiser.get()) raiser->Raise();
}

void UpgradePresenter::TryBuy() {
    if (!_upgradeSO || !_wallet) return;
    if (_wallet->IsAbleToBuy(*_upgradeSO)) {
        _wallet->Purchase(*_upgradeSO);
        UpdateInfo();
        Upgraded.Invoke();
        return;
    }
    if (!_isAdWatched) ShowReward();
}

void UpgradePresenter::ShowReward() {
    const AdOfferRaiser* raiser = _adOfferRaiser.get();
    if (!raiser) return;
    ShowRewardedWaitingOnce<&UpgradePresenter::OnRewardReceived>(*this, raiser->RewardType(),
                                                                 _waitingForReward);
}

// The first reward delivered after the request pays for this upgrade, whatever its placement.
void UpgradePresenter::OnRewardReceived(const std::string& /*adUnitId*/, const AdReward& /*reward*/,
                                        const AdInfo& /*adInfo*/, AdRewardType /*type*/) {
    StopWaitingForReward<&UpgradePresenter::OnRewardReceived>(*this);
    _waitingForReward = false;
    _isAdWatched = true;
    if (_upgradeSO && _wallet) {
        // The same coins go in and out again: the balance ends where it was, one level up.
        _wallet->Replenish(_upgradeSO->Price());
        _wallet->Purchase(*_upgradeSO);
    }
    UpdateInfo();
}

}  // namespace ma
