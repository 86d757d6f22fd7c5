/*
 * Builds the object tree of a rewarded offer and wires its components to one another. A root
 * carries the panel and the offer logic; the content object below it carries both buttons and is
 * what the panel switches. BuildOfferPanel makes its buttons through BuildButton, and
 * BuildBonusText adds one more label to a button that already exists. The returned pointers lead
 * to objects of the scene, so the result is of use as long as those objects live.
 */
#include "scenes/OfferPanelBuilder.h"

#include "ads/AdOfferRaiser.h"
#include "ads/NoThanksButton.h"
#include "foundations/TextPresenter.h"
#include "foundations/UIPanel.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/UnlockRewardBonusPresenter.h"
#include "scenes/AdClosedSignal.h"
#include "scenes/RewardedOffer.h"

namespace ma {

Button& BuildButton(Scene& scene, SceneObject& parent, const std::string& name,
                    const std::string& label) {
    SceneObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<RectTransform>();
    object.AddComponent<Image>();
    auto& button = object.AddComponent<Button>();
    // The label gets a child object of its own, named after the button: "coins watch" yields
    // "coins watch label".
    scene.CreateObject(name + " label", &object).AddComponent<Text>().SetText(label);
    return button;
}

UnlockRewardBonusPresenter& BuildBonusText(Scene& scene, Button& button,
                                           UnlockModelReward* unlockBonus) {
    SceneObject& label = scene.CreateObject(button.object().name() + " bonus", &button.object());
    auto& text = label.AddComponent<Text>();
    auto& presenter = label.AddComponent<TextPresenter>();
    presenter._textField = &text;
    // The bonus goes where {0} stands, so 40 reads "+40%".
    presenter._mask = "+{0}%";
    auto& bonus = label.AddComponent<UnlockRewardBonusPresenter>();
    bonus._modelReward = unlockBonus;
    bonus._textPresenter = &presenter;
    return bonus;
}

BuiltOfferPanel BuildOfferPanel(Scene& scene, const OfferPanelSetup& setup, SceneObject& canvas) {
    BuiltOfferPanel built;
    SceneObject& root = scene.CreateObject(setup.name + " panel", &canvas);
    root.AddComponent<RectTransform>();
    built.root = &root;
    built.panel = &root.AddComponent<UIPanel>();
    // The panel must not open by itself when the scene starts; the offer waits until something
    // shows it.
    built.panel->_showOnStart = false;

    SceneObject& content = scene.CreateObject(setup.name + " offer", &root);
    content.AddComponent<RectTransform>();
    built.content = &content;
    built.panel->_otherUIElements = {&content};
    built.adClosed = &content.AddComponent<AdClosedSignal>();
    built.watch = &BuildButton(scene, content, setup.name + " watch", setup.watchLabel);
    built.decline = &BuildButton(scene, content, setup.name + " no thanks", setup.declineLabel);
    built.noThanks = &built.decline->object().AddComponent<NoThanksButton>();
    built.noThanks->_showAfterSeconds = setup.noThanksDelaySeconds;
    // On the watch button: an offer whose button is switched off is never reported.
    built.offerRaiser = &built.watch->object().AddComponent<AdOfferRaiser>();
    built.offerRaiser->_rewardType = setup.placement;
    built.offerRaiser->_unlockModelReward = setup.unlockBonus;
    built.offerRaiser->_isInMenu = setup.inMenu;
    // Hidden from the start, so what it holds first wakes when it is shown.
    content.SetActive(false);

    // Placed on the root rather than on the content, so that it stays active while the content is
    // hidden. The offer's _proceed is not set here.
    built.offer = &root.AddComponent<RewardedOffer>();
    built.offer->_watch = built.watch;
    built.offer->_decline = built.decline;
    return built;
}

}  // namespace ma
