#pragma once

#include <vector>

#include "scenes/MenuContent.h"

namespace ma {

class Button;
class RateWindow;
class RateWindowShower;
class Scene;
class SceneObject;
class Star;
class ThanksWindow;
struct GameContent;

// Everything BuildRateWindow reads.
struct RateWindowSetup {
    RateWindowSettings settings;
};

RateWindowSetup RateWindowSetupFrom(const GameContent& content);

// The rating window over its dimming background: five stars above the rate button, the remind
// and refuse buttons, and the thank-you window with its close button. Everything starts
// switched off; the shower opens the window at the menu's first frame when it is due.
struct BuiltRateWindow {
    RateWindow* window = nullptr;
    RateWindowShower* shower = nullptr;
    SceneObject* background = nullptr;
    // Switched off once a star is chosen: the hint to choose one.
    SceneObject* rateBlock = nullptr;
    std::vector<Star*> stars;
    Button* rate = nullptr;
    Button* remind = nullptr;
    Button* no = nullptr;
    ThanksWindow* thanks = nullptr;
    Button* thanksClose = nullptr;
};

// Call inside an Engine::LifecycleHold, over the menu's other controls (under the privacy
// window). WireMenu binds the buttons.
BuiltRateWindow BuildRateWindow(Scene& scene, const RateWindowSetup& setup, SceneObject& canvas);

}  // namespace ma
