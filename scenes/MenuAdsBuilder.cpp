/*
 * Builds the objects behind the menu's advertisements: a parentless service object with the banner
 * and the skin checker, and two rewarded offers on the canvas. Each offer gathers its components
 * on one root object, makes its watch button from that root, and gives the same reward or
 * placement to the components that use it, so that they agree. No press handler is bound here; the
 * returned structs carry the pointers for that later step.
 */
#include "scenes/MenuAdsBuilder.h"

#include "ads/AdOfferRaiser.h"
#include "ads/AdsLoadChecker.h"
#include "ads/BannerInit.h"
#include "ads/SizeUpButton.h"
#include "ads/SizeUpReward.h"
#include "ads/SizeUpRewardController.h"
#include "foundations/UIPanel.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/MonsterUnlockProgressReward.h"
#include "progression/UnlockRewardBonusPresenter.h"
#include "progression/UnlockedSkinChecker.h"
#include "scenes/GameContent.h"
#include "scenes/OfferPanelBuilder.h"
#include "scenes/RewardedOffer.h"

namespace ma {

namespace {

BuiltMenuSkinOffer BuildSkinOffer(Scene& scene, SceneObject& canvas, const MenuAdsSetup& setup) {
    BuiltMenuSkinOffer built;
    SceneObject& root = scene.CreateObject("skin bonus", &canvas);
    root.AddComponent<RectTransform>();
    built.watch = &BuildButton(scene, root, "skin bonus watch", "GET");
    built.panel = &root.AddComponent<UIPanel>();
    // The button has to exist before this list is filled. The panel is given the button's object,
    // not the root that also carries the reward and the offer raiser.
    built.panel->_otherUIElements = {&built.watch->object()};
    built.reward = &root.AddComponent<MonsterUnlockProgressReward>();
    // The reward, the offer raiser and the bonus text share this one unlockBonus; changing it for
    // just one of them would let the label and the reward drift apart.
    built.reward->_unlockModelReward = setup.skins.unlockBonus;
    built.reward->_isInMenu = true;
    built.offerRaiser = &root.AddComponent<AdOfferRaiser>();
    built.offerRaiser->_unlockModelReward = setup.skins.unlockBonus;
    built.offerRaiser->_isInMenu = true;

    built.bonusText = &BuildBonusText(scene, *built.watch, setup.skins.unlockBonus);

    built.offer = &root.AddComponent<RewardedOffer>();
    built.offer->_watch = built.watch;
    return built;
}

BuiltMenuSizeUpOffer BuildSizeUpOffer(Scene& scene, SceneObject& canvas,
                                      const MenuAdsSetup& setup) {
    BuiltMenuSizeUpOffer built;
    SceneObject& root = scene.CreateObject("size up offer", &canvas);
    root.AddComponent<RectTransform>();
    built.loadChecker = &root.AddComponent<AdsLoadChecker>();
    built.button = &root.AddComponent<SizeUpButton>();
    // The label is made once, from the reward's level value: an integer 5 reads "+5". The sizeUp
    // reward is dereferenced unchecked, so it must not be null.
    built.press = &BuildButton(scene, root, "size up watch",
                               "+" + std::to_string(setup.rewards.sizeUp->_levelUpValue));
    // The button starts inactive, and SizeUpButton receives this same object as the element it
    // controls.
    built.press->object().SetActive(false);
    built.button->_uiElement = &built.press->object();
    built.controller = &root.AddComponent<SizeUpRewardController>();
    built.controller->_upReward = setup.rewards.sizeUp;
    built.controller->rewardType = setup.rewards.sizeUpPlacement;
    built.offerRaiser = &root.AddComponent<AdOfferRaiser>();
    built.offerRaiser->_rewardType = setup.rewards.sizeUpPlacement;
    built.offer = &root.AddComponent<RewardedOffer>();
    built.offer->_watch = built.press;
    return built;
}

}  // namespace

// The initialiser is positional, so its order must follow the fields of MenuAdsSetup.
MenuAdsSetup MenuAdsSetupFrom(const GameContent& content) {
    return {content.rewards, content.skins};
}

BuiltMenuAds BuildMenuAds(Scene& scene, const MenuAdsSetup& setup, SceneObject& canvas) {
    BuiltMenuAds built;
    SceneObject& services = scene.CreateObject("menu services");
    built.banner = &services.AddComponent<BannerInit>();
    built.skinChecker = &services.AddComponent<UnlockedSkinChecker>();
    built.skinChecker->_unlockedAmount = setup.skins.unlockedAmount;
    built.skinChecker->_modelsCollection = setup.skins.catalogue;
    built.skinOffer = BuildSkinOffer(scene, canvas, setup);
    built.sizeUp = BuildSizeUpOffer(scene, canvas, setup);
    return built;
}

}  // namespace ma
