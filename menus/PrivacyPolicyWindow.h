#pragma once

#include <string>
#include <string_view>

#include "foundations/UIElement.h"
#include "platform/Object.h"

namespace ma {

class SceneObject;
class Toggle;

// The privacy policy the player must accept before play. Until it is accepted the window shows
// at every start of its scene and the game stands still (time scale 0); the accept button lies
// under a cover until both toggles are on (the policy read, and agreed to). Accepting is kept
// for good: from then on the window hides itself at once.
class PrivacyPolicyWindow : public UIElement {
public:
    // The policy counts as accepted as soon as the key exists, whatever it holds.
    static constexpr std::string_view PRIVACY_POLICY_AGREE_KEY = "privacy_policy_agree";

    Ref<Toggle> _readToggle;
    Ref<Toggle> _agreeToggle;
    // While active, the accept button under it cannot be pressed.
    Ref<SceneObject> _shadowButton;
    std::string _privacyURL;

    // Hides at once when accepted; otherwise shows the window and stops the game.
    void Show() override;
    // Hides the window and lets the game run again.
    void Hide() override;
    // The accept button.
    void AgreePolicy();
    // The policy link: opens _privacyURL in the browser.
    void GoToPolicy();

    bool IsAccepted() const;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnToggleChanged();
};

}  // namespace ma
