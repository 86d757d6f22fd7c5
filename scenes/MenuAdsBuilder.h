#pragma once

#include "scenes/RewardsContent.h"
#include "scenes/SkinsContent.h"

namespace ma {

class AdOfferRaiser;
class AdsLoadChecker;
class BannerInit;
class Button;
class MonsterUnlockProgressReward;
class RewardedOffer;
class Scene;
class SceneObject;
class SizeUpButton;
class SizeUpRewardController;
class UIPanel;
class UnlockRewardBonusPresenter;
class UnlockedSkinChecker;
struct GameContent;

// Everything BuildMenuAds reads.
struct MenuAdsSetup {
    RewardsContent rewards;
    SkinsContent skins;
};

MenuAdsSetup MenuAdsSetupFrom(const GameContent& content);

// The skin bonus offered in the menu, with the size of the bonus on its button.
struct BuiltMenuSkinOffer {
    UIPanel* panel = nullptr;
    Button* watch = nullptr;
    MonsterUnlockProgressReward* reward = nullptr;
    AdOfferRaiser* offerRaiser = nullptr;
    UnlockRewardBonusPresenter* bonusText = nullptr;
    RewardedOffer* offer = nullptr;
};

// A bigger start for the next match: the button shows once an advertisement has loaded and an
// unlocked skin is picked.
struct BuiltMenuSizeUpOffer {
    AdsLoadChecker* loadChecker = nullptr;
    SizeUpButton* button = nullptr;
    Button* press = nullptr;
    SizeUpRewardController* controller = nullptr;
    AdOfferRaiser* offerRaiser = nullptr;
    RewardedOffer* offer = nullptr;
};

struct BuiltMenuAds {
    BannerInit* banner = nullptr;
    UnlockedSkinChecker* skinChecker = nullptr;
    BuiltMenuSkinOffer skinOffer;
    BuiltMenuSizeUpOffer sizeUp;
};

// Call inside an Engine::LifecycleHold. The banner, the new-skin check and the menu's rewarded
// offers; WireMenu binds them.
BuiltMenuAds BuildMenuAds(Scene& scene, const MenuAdsSetup& setup, SceneObject& canvas);

}  // namespace ma
