#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class SceneObject;
class Star;
class ThanksWindow;

// The window that asks the player for a rating of one to five stars. A rating above _minRate
// opens the application's store page, a lower one the thank-you window; either way, and after
// the refuse button, the window never shows again. The rating goes straight to the analytics
// service, not through the publisher services' queue.
class RateWindow : public Component {
public:
    // "True" or "False", read whatever the letter case; missing, the window may show.
    static constexpr std::string_view ALLOW_SHOW_KEY = "is_allow_to_show";

    // Ratings above this open the store page.
    std::int32_t _minRate = 3;
    // The five stars, in order.
    std::vector<Ref<Star>> _stars;
    Ref<ThanksWindow> _thanks;
    // Switched off as soon as a star is chosen.
    Ref<SceneObject> _rateBlock;
    // The application's page in the store.
    std::string _applicationURL;
    // The dimming background behind the window.
    Ref<SceneObject> _background;

    bool IsAllowToShow() const;

    // Opens the window over its background, growing from nothing in 0.5 s.
    void Show();
    // The buttons.
    void OnRateClick();
    void OnRemindClick();
    void OnNoClick();

    // The rating chosen so far, 0 before a star is pressed.
    std::int32_t Rate() const { return _rate; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetIsAllowToShow(bool value);
    // Shrinks away in 0.5 s; then the window is switched off.
    void Hide();
    void OnStarClicked(std::int32_t rate);

    std::int32_t _rate = 0;
};

}  // namespace ma
