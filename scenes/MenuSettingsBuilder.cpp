/*
 * Builds the menu's vibration switch, frame counter and privacy window on the canvas and returns
 * their handles. The privacy window is a full-screen backdrop with a title, a link, two toggles
 * and an accept button that lies under a dark cover. Its logic is split between two components on
 * the window's root, which share the toggles and are given their parts here. Creation order
 * matters, because later siblings are drawn above earlier ones and take their presses.
 */
#include "scenes/MenuSettingsBuilder.h"

#include "foundations/TextPresenter.h"
#include "menus/FPS_counter.h"
#include "menus/PrivacyPolicyWindow.h"
#include "menus/VibrationStateChanger.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/GameContent.h"
#include "scenes/PrivacyWindowControls.h"
#include "scenes/UiParts.h"

namespace ma {

namespace {

// Canvas units.
constexpr float kMargin = 40.0f;
constexpr Vector2 kSwitchSize{110.0f, 110.0f};
constexpr Vector2 kCounterSize{160.0f, 50.0f};
// At heights 120 and -20 the two toggles span 65 to 175 and -75 to 35, leaving 30 units between
// them; a taller toggle needs new positions in BuildPrivacyWindow.
constexpr Vector2 kToggleSize{640.0f, 110.0f};
// Used for both the accept button and its cover, so that the cover still fits when the size
// changes.
constexpr Vector2 kAcceptSize{420.0f, 140.0f};
constexpr Vector2 kLinkSize{420.0f, 80.0f};

// The control must already have its RectTransform: its size is read here without a null check.
// AddControl therefore calls AddRect first.
void AddLabel(SceneObject& control, const std::string& label) {
    SceneObject& text = control.scene().CreateObject(control.name() + " label", &control);
    text.AddComponent<RectTransform>().SetSizeDelta(
        control.GetComponent<RectTransform>()->sizeDelta());
    text.AddComponent<Text>().SetText(label);
}

// Makes a centred, pictured control and leaves the behaviour to the caller, who adds a Button, a
// Toggle or nothing to the returned object.
SceneObject& AddControl(Scene& scene, SceneObject& parent, const std::string& name,
                        Vector2 position, Vector2 size, const std::string& label) {
    SceneObject& control = scene.CreateObject(name, &parent);
    AddRect(control, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    // The control's name doubles as its sprite name, so renaming a control also changes the
    // picture it asks for.
    control.AddComponent<Image>().SetSprite(Sprite{name});
    // An empty label creates no text object; the accept cover relies on this.
    if (!label.empty()) AddLabel(control, label);
    return control;
}

BuiltPrivacyWindow BuildPrivacyWindow(Scene& scene, SceneObject& canvas, const std::string& url) {
    BuiltPrivacyWindow built;
    SceneObject& root = scene.CreateObject("privacy policy", &canvas);
    // Fills the whole canvas, so the backdrop leaves no gap at the edges through which a control
    // below could be pressed.
    AddFullRect(root);
    // The backdrop takes the presses meant for what lies below while the window shows.
    root.AddComponent<Image>().SetColor(Color::black().WithAlpha(0.8f));

    SceneObject& title = scene.CreateObject("privacy policy title", &root);
    AddRect(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 420}, {800, 100});
    title.AddComponent<Text>().SetText("PRIVACY POLICY");
    built.policyLink = &AddControl(scene, root, "privacy policy link", {0, 300}, kLinkSize,
                                   "READ THE PRIVACY POLICY")
                            .AddComponent<Button>();
    built.read = &AddControl(scene, root, "privacy policy read", {0, 120}, kToggleSize,
                             "I have read the privacy policy")
                      .AddComponent<Toggle>();
    built.agree = &AddControl(scene, root, "privacy policy agree", {0, -20}, kToggleSize,
                              "I agree to the privacy policy")
                       .AddComponent<Toggle>();
    built.accept =
        &AddControl(scene, root, "privacy policy accept", {0, -220}, kAcceptSize, "ACCEPT")
             .AddComponent<Button>();
    // Over the accept button (a sibling after it, so it is drawn above and takes the press)
    // until both toggles are on.
    built.cover =
        &AddControl(scene, root, "privacy policy accept cover", {0, -220}, kAcceptSize, "");
    // Half transparent, so the accept button stays visible but dimmed beneath it.
    built.cover->GetComponent<Image>()->SetColor(Color::black().WithAlpha(0.5f));

    built.window = &root.AddComponent<PrivacyPolicyWindow>();
    built.window->_readToggle = built.read;
    built.window->_agreeToggle = built.agree;
    // This field takes the cover, not the accept button; the accept button goes to
    // PrivacyWindowControls below.
    built.window->_shadowButton = built.cover;
    built.window->_privacyURL = url;
    // Works on the same two toggles as the window component, so both have to be given the same
    // pointers.
    auto& controls = root.AddComponent<PrivacyWindowControls>();
    controls._window = built.window;
    controls._read = built.read;
    controls._agree = built.agree;
    controls._accept = built.accept;
    return built;
}

BuiltVibrationSwitch BuildVibrationSwitch(Scene& scene, SceneObject& canvas) {
    BuiltVibrationSwitch built;
    SceneObject& object = scene.CreateObject("vibration switch", &canvas);
    // Anchored to the top left corner: with a margin of 40 and a size of 110, the switch covers 40
    // to 150 units from the left and top edges.
    AddRect(object, {0, 1}, {0, 1}, {kMargin, -kMargin}, kSwitchSize);
    Image& icon = object.AddComponent<Image>();
    built.button = &object.AddComponent<Button>();
    built.changer = &object.AddComponent<VibrationStateChanger>();
    // The icon is the image on the button's own object, so changing its sprite changes the look of
    // the button itself.
    built.changer->_vibrationStateImage = &icon;
    built.changer->_vibrationOnIcon = Sprite{"vibration on"};
    built.changer->_vibrationOffIcon = Sprite{"vibration off"};
    return built;
}

FPS_counter& BuildFrameCounter(Scene& scene, SceneObject& canvas,
                               const FrameCounterSettings& settings) {
    SceneObject& object = scene.CreateObject("frame counter", &canvas);
    // Anchored to the middle of the top edge, 40 units down; at 50 units high it ends 90 below the
    // edge.
    AddRect(object, {0.5f, 1}, {0.5f, 1}, {0, -kMargin}, kCounterSize);
    auto& counter = object.AddComponent<FPS_counter>();
    // The text is added to the counter's own object and so takes the rectangle set above.
    counter._outField = &AddUiText(object);
    counter.timeDelay = settings.readoutSeconds;
    counter.targetFPS = settings.targetFPS;
    return counter;
}

}  // namespace

// The initialiser is positional: the address first, then the counter settings.
MenuSettingsSetup MenuSettingsSetupFrom(const GameContent& content) {
    return {content.menu.privacyPolicyUrl, content.menu.frameCounter};
}

BuiltMenuSettings BuildMenuSettings(Scene& scene, const MenuSettingsSetup& setup,
                                    SceneObject& canvas) {
    BuiltMenuSettings built;
    built.vibration = BuildVibrationSwitch(scene, canvas);
    built.frameCounter = &BuildFrameCounter(scene, canvas, setup.frameCounter);
    // Built last so that the backdrop lies over the switch and the counter; built earlier, it
    // would leave them above it and open to presses.
    built.privacy = BuildPrivacyWindow(scene, canvas, setup.privacyPolicyUrl);
    return built;
}

}  // namespace ma
