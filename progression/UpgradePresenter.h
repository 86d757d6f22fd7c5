#pragma once

#include <string>

#include "ads/TavrineEnums.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class AdOfferRaiser;
class UpgradeSO;
class UpgradeView;
class WalletSO;
struct AdInfo;
struct AdReward;

// The logic of one upgrade button of the shop: it buys the upgrade with coins when the wallet
// can pay. When coins are short and no advertisement has paid for this button yet, the button
// is a free offer instead: "FREE" for the price, the offer reported, and a press asks for a
// rewarded advertisement whose reward pays for one level. Once one has, the button only buys
// with coins, for as long as it lives.
class UpgradePresenter : public Component {
public:
    // After a purchase paid with coins.
    ConfiguredEvent<> Upgraded;

    UpgradeSO* _upgradeSO = nullptr;
    WalletSO* _wallet = nullptr;
    Ref<UpgradeView> _upgradeView;
    Ref<AdOfferRaiser> _adOfferRaiser;

    // The button's press.
    void TryBuy();
    // Refreshes the button; also before the first frame. Every refresh that lands on the free
    // offer reports it again.
    void UpdateInfo();
    void SendAdOffer();
    void OnRewardReceived(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo,
                          AdRewardType type);

    bool IsAdWatched() const { return _isAdWatched; }

    void OnFirstFrame() override;

private:
    void ShowReward();

    bool _isAdWatched = false;
    // Presses while the advertisement is awaited ask for it again without waiting twice, so
    // one reward pays for one level.
    bool _waitingForReward = false;
};

}  // namespace ma
