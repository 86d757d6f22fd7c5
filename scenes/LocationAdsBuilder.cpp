/*
 * Builds what the ads and rewards of a location need: the revive, extra time and unlock offers,
 * the interstitials and the size up effect. The three offers share one pattern: BuildOfferPanel
 * makes the panel, and the reward or control components are then added to its root and wired to
 * the player, a timer or the panel's buttons. BuildLocationAds runs the steps and gathers the
 * parts for its caller. It needs a canvas and a player that are already built, because the parts
 * keep pointers into both.
 */
#include "scenes/LocationAdsBuilder.h"

#include "ads/AddTimeReward.h"
#include "ads/AddTimeRewardController.h"
#include "ads/InterstitialMenuShower.h"
#include "ads/InterstitialShowCall.h"
#include "ads/RebornPanelPresenter.h"
#include "ads/RebornReward.h"
#include "ads/SizeUpEffect.h"
#include "foundations/Timer.h"
#include "foundations/UIPanel.h"
#include "monster/MonsterController.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/MonsterUnlockProgressReward.h"
#include "progression/UnlockMonsterPresenter.h"
#include "progression/UnlockRewardBonusPresenter.h"
#include "scenes/GameContent.h"
#include "scenes/MonsterBuilder.h"
#include "scenes/RewardedOffer.h"

namespace ma {

namespace {

// Over the monster's head, in its local units, so it rises with the monster's size.
constexpr Vector3 kSizeUpEffectPosition{0.0f, 2.0f, 0.0f};

// The timer gets an object of its own, apart from the panels, so hiding a panel does not switch it
// off. The length is kept as a pointer to the settings value, which must therefore outlive the
// timer.
CustomTimer::Timer& AddTimer(Scene& scene, const std::string& name, IntValue* seconds) {
    auto& timer = scene.CreateObject(name).AddComponent<CustomTimer::Timer>();
    timer._timerValue = seconds;
    return timer;
}

// The reward acts on the player's root and hub and also carries the size up reward. The presenter
// joins that reward to the panel, so the reward has to exist first.
BuiltRevive BuildRevive(Scene& scene, SceneObject& canvas, const BuiltPlayer& player,
                        const LocationAdsSetup& setup) {
    BuiltRevive built;
    built.panel = BuildOfferPanel(scene,
                                  {.name = "revive",
                                   .watchLabel = "REVIVE",
                                   .placement = setup.rewards.revivePlacement,
                                   .noThanksDelaySeconds = setup.rewards.noThanksDelaySeconds},
                                  canvas);
    built.reward = &built.panel.root->AddComponent<RebornReward>();
    built.reward->_playerContainer = player.root;
    built.reward->_player = player.monster.hub;
    built.reward->_sizeUpReward = setup.rewards.sizeUp;
    // The same placement that the panel's offer was given above. The two must agree, so that the
    // reward answers to the ad this panel asks for.
    built.reward->_rewardType = setup.rewards.revivePlacement;
    built.presenter = &built.panel.root->AddComponent<RebornPanelPresenter>();
    built.presenter->_rebornReward = built.reward;
    built.presenter->_rebornPanel = built.panel.panel;
    return built;
}

BuiltExtraTime BuildExtraTime(Scene& scene, SceneObject& canvas, const LocationAdsSetup& setup) {
    BuiltExtraTime built;
    // The label is made from the reward's own value, so the button cannot promise another amount:
    // a value of 15 reads "+15 S". The reward is dereferenced here and must be set.
    const std::string label =
        "+" + std::to_string(setup.rewards.extraTime->_addSecondsValue) + " S";
    built.panel = BuildOfferPanel(scene,
                                  {.name = "extra time",
                                   .watchLabel = label,
                                   .placement = setup.rewards.extraTimePlacement,
                                   .noThanksDelaySeconds = setup.rewards.noThanksDelaySeconds},
                                  canvas);
    // This timer runs on extraTimeSeconds, a setting separate from the seconds that the label
    // promises.
    built.timer = &AddTimer(scene, "extra time timer", setup.rewards.extraTimeSeconds);
    built.controller = &built.panel.root->AddComponent<AddTimeRewardController>();
    built.controller->_additionalTimer = built.timer;
    built.controller->rewardType = setup.rewards.extraTimePlacement;
    return built;
}

// Takes no canvas, since nothing here is drawn by the scene. The shower is tied to the repeat
// timer, while the show call sits beside it on the same object.
BuiltInterstitials BuildInterstitials(Scene& scene, const LocationAdsSetup& setup) {
    BuiltInterstitials built;
    built.timer = &AddTimer(scene, "interstitial timer", setup.rewards.interstitialRepeatSeconds);
    SceneObject& object = scene.CreateObject("interstitials");
    built.shower = &object.AddComponent<InterstitialMenuShower>();
    built.shower->_showInterTimer = built.timer;
    built.call = &object.AddComponent<InterstitialShowCall>();
    return built;
}

// The most connected of the offers. It takes an unlock bonus in place of a placement, and its
// buttons form two groups: watch and decline for the offer, continue for afterwards. The watch
// button's object belongs to the first group and also lends its picture to the presenter.
BuiltUnlockScreen BuildUnlockScreen(Scene& scene, SceneObject& canvas, const BuiltPlayer& player,
                                    const LocationAdsSetup& setup) {
    BuiltUnlockScreen built;
    built.panel = BuildOfferPanel(scene,
                                  {.name = "unlock",
                                   .watchLabel = "GET",
                                   .unlockBonus = setup.skins.unlockBonus,
                                   .noThanksDelaySeconds = setup.rewards.noThanksDelaySeconds},
                                  canvas);
    SceneObject& root = *built.panel.root;
    SceneObject& content = *built.panel.content;

    built.reward = &root.AddComponent<MonsterUnlockProgressReward>();
    built.reward->_unlockModelReward = setup.skins.unlockBonus;
    // The reward is used during a match here, so it is told that it is not in the menu.
    built.reward->_isInMenu = false;

    // Placed on the watch button, so it comes and goes with that button. It is given the same
    // bonus as the reward, which keeps the text and the reward in step.
    built.bonusText = &BuildBonusText(scene, *built.panel.watch, setup.skins.unlockBonus);

    built.proceed = &BuildButton(scene, content, "unlock continue", "CONTINUE");
    built.offerButtons = &root.AddComponent<UIPanel>();
    built.offerButtons->_otherUIElements = {&built.panel.watch->object(),
                                            &built.panel.decline->object()};
    built.proceedButtons = &root.AddComponent<UIPanel>();
    // The continue button starts hidden, so that at first the player is faced with the offer's two
    // buttons alone.
    built.proceedButtons->_showOnStart = false;
    built.proceedButtons->_otherUIElements = {&built.proceed->object()};
    // The offer was made before this button existed, so the link is added afterwards.
    built.panel.offer->_proceed = built.proceed;

    auto& presenter = root.AddComponent<UnlockMonsterPresenter>();
    built.presenter = &presenter;
    presenter._player = player.monster.hub;
    presenter._playerSkinsInfo = setup.skins.skinsInfo;
    // A common parent for the skin's pictures, so the presenter can address them as one container.
    // They are created from back to front: silhouette, skin, glow, then the glow of an unlocked
    // skin.
    SceneObject& pictures = scene.CreateObject("unlock pictures", &content);
    pictures.AddComponent<RectTransform>();
    presenter._monsterContainer = &pictures;
    presenter._shadowImage =
        &scene.CreateObject("skin silhouette", &pictures).AddComponent<Image>();
    built.skinPicture = &scene.CreateObject("skin picture", &pictures).AddComponent<Image>();
    // Filled vertically, so that a part of the skin can show over the silhouette according to the
    // progress.
    built.skinPicture->SetType(Image::Type::Filled);
    built.skinPicture->SetFillMethod(Image::FillMethod::Vertical);
    presenter._normalImage = built.skinPicture;
    presenter._glowImage = &scene.CreateObject("skin glow", &pictures).AddComponent<Image>();
    presenter._unlockedSkinGlow = &scene.CreateObject("unlocked glow", &pictures);
    built.progressText = &scene.CreateObject("unlock percent", &content).AddComponent<Text>();
    presenter._progressText = built.progressText;
    // The presenter takes the pictures of the two buttons, not the buttons themselves.
    presenter._continueButton = built.proceed->object().GetComponent<Image>();
    presenter._rewardButton = built.panel.watch->object().GetComponent<Image>();
    // The "no thanks" is a text button: its text is what the screen switches off.
    presenter._noThanksButton = &built.panel.decline->object().AddComponent<Text>();
    return built;
}

// A child of the monster, so the effect follows the player and its local position scales with the
// monster. The sprite renderer is added first because the effect keeps a pointer to it.
SizeUpEffect& BuildSizeUpEffect(Scene& scene, const BuiltPlayer& player,
                                const SizeUpEffectSettings& settings) {
    SceneObject& object = scene.CreateObject("size up effect", player.monster.object);
    object.transform().SetLocalPosition(kSizeUpEffectPosition);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite{settings.sprite});
    auto& effect = object.AddComponent<SizeUpEffect>();
    effect._spriteRenderer = &sprite;
    effect._upwardOffset = settings.upwardOffset;
    effect._duration = settings.duration;
    effect._endFade = settings.endFade;
    return effect;
}

}  // namespace

LocationAdsSetup LocationAdsSetupFrom(const GameContent& content) {
    return {content.rewards, content.skins};
}

// The size up reward is copied into the result as it stands, next to the revive that uses the same
// one, so the caller can reach it without the setup.
BuiltLocationAds BuildLocationAds(Scene& scene, const LocationAdsSetup& setup, SceneObject& canvas,
                                  const BuiltPlayer& player) {
    BuiltLocationAds built;
    built.sizeUp = setup.rewards.sizeUp;
    built.revive = BuildRevive(scene, canvas, player, setup);
    built.extraTime = BuildExtraTime(scene, canvas, setup);
    built.interstitials = BuildInterstitials(scene, setup);
    built.unlockScreen = BuildUnlockScreen(scene, canvas, player, setup);
    built.sizeUpEffect = &BuildSizeUpEffect(scene, player, setup.rewards.sizeUpEffect);
    return built;
}

}  // namespace ma
