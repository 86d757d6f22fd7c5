#pragma once

#include <string>

#include "ads/TavrineEnums.h"

namespace ma {

class AdClosedSignal;
class AdOfferRaiser;
class Button;
class NoThanksButton;
class RewardedOffer;
class Scene;
class SceneObject;
class UIPanel;
class UnlockModelReward;
class UnlockRewardBonusPresenter;

// Everything BuildOfferPanel reads.
struct OfferPanelSetup {
    std::string name = "offer";
    std::string watchLabel = "WATCH";
    // The button that leaves without the advertisement; it grows in late.
    std::string declineLabel = "NO THANKS";
    // The placement the offer reports; an unlock bonus, when given, decides it.
    AdRewardType placement = AdRewardType::other;
    UnlockModelReward* unlockBonus = nullptr;
    bool inMenu = false;
    float noThanksDelaySeconds = 3.0f;
};

// A rewarded offer on the canvas: a panel, hidden until shown, with a watch button that reports
// the offer and a "no thanks" that grows in late. The shown part hears the facade's
// "advertisement closed" only while it is on the screen.
struct BuiltOfferPanel {
    SceneObject* root = nullptr;
    UIPanel* panel = nullptr;
    // What the panel shows and hides.
    SceneObject* content = nullptr;
    Button* watch = nullptr;
    Button* decline = nullptr;
    NoThanksButton* noThanks = nullptr;
    AdClosedSignal* adClosed = nullptr;
    AdOfferRaiser* offerRaiser = nullptr;
    RewardedOffer* offer = nullptr;
};

// Call inside an Engine::LifecycleHold.
BuiltOfferPanel BuildOfferPanel(Scene& scene, const OfferPanelSetup& setup, SceneObject& canvas);

// The size of the skin bonus the button's advertisement brings, printed on the button ("+40%")
// each time it is shown.
UnlockRewardBonusPresenter& BuildBonusText(Scene& scene, Button& button,
                                           UnlockModelReward* unlockBonus);

// A button on a UI rectangle with its label.
Button& BuildButton(Scene& scene, SceneObject& parent, const std::string& name,
                    const std::string& label);

}  // namespace ma
