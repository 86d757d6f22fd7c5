/*
 * Builds the rating dialog under the canvas: a dimming background, the rating window with its
 * stars and buttons, the thank-you window and the object that shows the dialog. No button is bound
 * here; the components are linked to each other, and pointers to them go back in BuiltRateWindow
 * for the caller. Both windows hold the same background, and the rating window holds the thank-you
 * window, so it can lead on to it.
 */
#include "scenes/RateWindowBuilder.h"

#include <string>

#include "menus/RateWindow.h"
#include "menus/RateWindowShower.h"
#include "menus/Star.h"
#include "menus/ThanksWindow.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameContent.h"
#include "scenes/RateWindowControls.h"
#include "scenes/UiParts.h"

namespace ma {

namespace {

// Canvas units.
constexpr int kStars = 5;
constexpr Vector2 kWindowSize{800.0f, 900.0f};
constexpr Vector2 kStarSize{120.0f, 120.0f};
constexpr float kStarSpacing = 140.0f;
constexpr Vector2 kButtonSize{420.0f, 110.0f};
constexpr Color kStarColor{1.0f, 0.85f, 0.1f, 1.0f};

// Makes a centred window with its title hung from the top edge, and leaves it switched off. The
// name serves both the object and its sprite, so renaming a window changes its picture too.
SceneObject& AddWindow(Scene& scene, SceneObject& parent, const std::string& name,
                       const std::string& title) {
    SceneObject& window = scene.CreateObject(name, &parent);
    AddRect(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kWindowSize);
    window.AddComponent<Image>().SetSprite(Sprite{name});
    SceneObject& text = scene.CreateObject(name + " title", &window);
    AddRect(text, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {700.0f, 100.0f});
    text.AddComponent<Text>().SetText(title);
    window.SetActive(false);
    return window;
}

}  // namespace

RateWindowSetup RateWindowSetupFrom(const GameContent& content) {
    return {content.menu.rateWindow};
}

BuiltRateWindow BuildRateWindow(Scene& scene, const RateWindowSetup& setup, SceneObject& canvas) {
    BuiltRateWindow built;
    SceneObject& background = scene.CreateObject("rate background", &canvas);
    AddFullRect(background);
    // Takes the presses meant for the menu below while the window shows.
    background.AddComponent<Image>().SetColor(Color::black().WithAlpha(0.6f));
    background.SetActive(false);
    built.background = &background;

    SceneObject& window = AddWindow(scene, canvas, "rate window", "DO YOU LIKE THE GAME?");
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on the window: with 5 stars the middle index is 2, so x runs -280, -140,
        // 0, 140, 280. The division is in floats, so an even count would be centred as well.
        const float x = (static_cast<float>(i) - (kStars - 1) / 2.0f) * kStarSpacing;
        SceneObject& star = AddControl(scene, window, "rate star " + std::to_string(i + 1),
                                       {x, 120.0f}, kStarSize, "");
        star.GetComponent<Image>()->SetColor(kStarColor);
        Star& s = star.AddComponent<Star>();
        // Rates count from 1 at the left, the same number as in the object's name.
        s._rate = i + 1;
        built.stars.push_back(&s);
    }
    built.rateBlock =
        &AddControl(scene, window, "rate block", {0.0f, -20.0f}, kButtonSize, "TAP A STAR TO RATE");
    // A hint, not a control: a press goes through it.
    built.rateBlock->GetComponent<Image>()->SetRaycastTarget(false);
    built.rate = &AddControl(scene, window, "rate button", {0.0f, -150.0f}, kButtonSize, "RATE")
                      .AddComponent<Button>();
    built.remind =
        &AddControl(scene, window, "rate remind", {-220.0f, -300.0f}, kButtonSize, "LATER")
             .AddComponent<Button>();
    built.no = &AddControl(scene, window, "rate no", {220.0f, -300.0f}, kButtonSize, "NO, THANKS")
                    .AddComponent<Button>();

    built.window = &window.AddComponent<RateWindow>();
    built.window->_minRate = setup.settings.minRate;
    // Left to right, so entry i has rate i + 1.
    for (Star* star : built.stars) built.window->_stars.emplace_back(star);
    built.window->_rateBlock = built.rateBlock;
    built.window->_applicationURL = setup.settings.storePageUrl;
    built.window->_background = &background;

    SceneObject& thanks = AddWindow(scene, canvas, "thanks window", "THANK YOU!");
    built.thanks = &thanks.AddComponent<ThanksWindow>();
    built.thanks->_background = &background;
    built.window->_thanks = built.thanks;
    built.thanksClose =
        &AddControl(scene, thanks, "thanks close", {0.0f, -300.0f}, kButtonSize, "OK")
             .AddComponent<Button>();

    // Sits on the rating window's object but also refers to the close button of the thank-you
    // window, so it is filled after both windows are built.
    auto& controls = window.AddComponent<RateWindowControls>();
    controls._window = built.window;
    for (Star* star : built.stars) controls._stars.emplace_back(star);
    controls._rate = built.rate;
    controls._remind = built.remind;
    controls._no = built.no;
    controls._thanksClose = built.thanksClose;

    // Needs an object of its own: the window starts switched off, while this one stays active and
    // can open it.
    SceneObject& shower = scene.CreateObject("rate window shower", &canvas);
    built.shower = &shower.AddComponent<RateWindowShower>();
    built.shower->_rateWindow = built.window;
    return built;
}

}  // namespace ma
