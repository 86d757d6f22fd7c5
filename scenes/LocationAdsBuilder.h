#pragma once

#include "scenes/OfferPanelBuilder.h"
#include "scenes/RewardsContent.h"
#include "scenes/SkinsContent.h"

namespace CustomTimer {
class Timer;
}

namespace ma {

class AddTimeRewardController;
class Image;
class InterstitialMenuShower;
class InterstitialShowCall;
class MonsterUnlockProgressReward;
class RebornPanelPresenter;
class RebornReward;
class SizeUpEffect;
class Text;
class UnlockMonsterPresenter;
class UnlockRewardBonusPresenter;
struct BuiltPlayer;
struct GameContent;

// Everything BuildLocationAds reads.
struct LocationAdsSetup {
    RewardsContent rewards;
    SkinsContent skins;
};

LocationAdsSetup LocationAdsSetupFrom(const GameContent& content);

// The revive offer when the player dies.
struct BuiltRevive {
    BuiltOfferPanel panel;
    RebornReward* reward = nullptr;
    RebornPanelPresenter* presenter = nullptr;
};

// The extra-time offer when the match time is up, and the countdown it adds.
struct BuiltExtraTime {
    BuiltOfferPanel panel;
    AddTimeRewardController* controller = nullptr;
    CustomTimer::Timer* timer = nullptr;
};

// Interstitials on a timer before play, and one on the way out of the match.
struct BuiltInterstitials {
    InterstitialMenuShower* shower = nullptr;
    CustomTimer::Timer* timer = nullptr;
    InterstitialShowCall* call = nullptr;
};

// The unlock screen at the end of the match with its skin bonus offer.
struct BuiltUnlockScreen {
    BuiltOfferPanel panel;
    UnlockMonsterPresenter* presenter = nullptr;
    MonsterUnlockProgressReward* reward = nullptr;
    UnlockRewardBonusPresenter* bonusText = nullptr;
    // The watch and "no thanks" buttons, and the continue button that follows the offer.
    UIPanel* offerButtons = nullptr;
    UIPanel* proceedButtons = nullptr;
    Button* proceed = nullptr;
    Text* progressText = nullptr;
    Image* skinPicture = nullptr;
};

struct BuiltLocationAds {
    BuiltRevive revive;
    BuiltExtraTime extraTime;
    BuiltInterstitials interstitials;
    BuiltUnlockScreen unlockScreen;
    // Over the player, shown when a revive grows it.
    SizeUpEffect* sizeUpEffect = nullptr;
    SizeUpReward* sizeUp = nullptr;
};

// Call inside an Engine::LifecycleHold, after the player. The rewarded offers, the interstitial
// timer and the unlock screen of a location; WireLocation binds them to the match.
BuiltLocationAds BuildLocationAds(Scene& scene, const LocationAdsSetup& setup, SceneObject& canvas,
                                  const BuiltPlayer& player);

}  // namespace ma
