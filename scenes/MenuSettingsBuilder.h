#pragma once

#include <string>

#include "scenes/MenuContent.h"

namespace ma {

class Button;
class FPS_counter;
class PrivacyPolicyWindow;
class Scene;
class SceneObject;
class Toggle;
class VibrationStateChanger;
struct GameContent;

// Everything BuildMenuSettings reads.
struct MenuSettingsSetup {
    std::string privacyPolicyUrl;
    FrameCounterSettings frameCounter;
};

MenuSettingsSetup MenuSettingsSetupFrom(const GameContent& content);

// The privacy policy window over the whole canvas, taking every press while it shows: the two
// toggles, the accept button under its cover (the window's shadow) and the link to the policy.
struct BuiltPrivacyWindow {
    PrivacyPolicyWindow* window = nullptr;
    Toggle* read = nullptr;
    Toggle* agree = nullptr;
    Button* accept = nullptr;
    SceneObject* cover = nullptr;
    Button* policyLink = nullptr;
};

// The vibration switch: a button showing the switch's icon.
struct BuiltVibrationSwitch {
    Button* button = nullptr;
    VibrationStateChanger* changer = nullptr;
};

struct BuiltMenuSettings {
    BuiltVibrationSwitch vibration;
    FPS_counter* frameCounter = nullptr;
    BuiltPrivacyWindow privacy;
};

// Call inside an Engine::LifecycleHold, after every other control of the canvas: the privacy
// window must lie over them. WireMenu binds the buttons.
BuiltMenuSettings BuildMenuSettings(Scene& scene, const MenuSettingsSetup& setup,
                                    SceneObject& canvas);

}  // namespace ma
