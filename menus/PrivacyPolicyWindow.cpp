/*
 * Holds the game at time scale 0 until a stored key says the policy was accepted. The first frame
 * calls Show, which either stops the game or, with the key present, goes straight to Hide.
 * AgreePolicy writes the key before it hides, so the next start finds it.
 */
#include "menus/PrivacyPolicyWindow.h"

#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/ui/Toggle.h"

namespace ma {

void PrivacyPolicyWindow::OnCreate() {
    ExpectConfigured();
    if (Toggle* read = _readToggle.get()) {
        read->onValueChanged.AddListener<&PrivacyPolicyWindow::OnToggleChanged>(*this);
    }
    if (Toggle* agree = _agreeToggle.get()) {
        agree->onValueChanged.AddListener<&PrivacyPolicyWindow::OnToggleChanged>(*this);
    }
}

void PrivacyPolicyWindow::OnFirstFrame() {
    Show();
}

bool PrivacyPolicyWindow::IsAccepted() const {
    return engine().preferences().HasKey(PRIVACY_POLICY_AGREE_KEY);
}

void PrivacyPolicyWindow::Show() {
    if (IsAccepted()) {
        // Hide also sets the time scale to 1 and raises Hid, so listeners hear Hid at such a start
        // without a Showed before it.
        Hide();
        return;
    }
    object().SetActive(true);
    Showed.Invoke();
    engine().time().SetTimeScale(0.0f);
}

void PrivacyPolicyWindow::Hide() {
    object().SetActive(false);
    engine().time().SetTimeScale(1.0f);
    Hid.Invoke();
}

void PrivacyPolicyWindow::AgreePolicy() {
    engine().preferences().SetString(PRIVACY_POLICY_AGREE_KEY, "True");
    Hide();
}

void PrivacyPolicyWindow::GoToPolicy() {
    engine().device().OpenLink(_privacyURL);
}

void PrivacyPolicyWindow::OnToggleChanged() {
    const Toggle* read = _readToggle.get();
    const Toggle* agree = _agreeToggle.get();
    // A toggle that is not set counts as off, which keeps the cover active.
    const bool both = read && agree && read->isOn() && agree->isOn();
    if (SceneObject* shadow = _shadowButton.get()) shadow->SetActive(!both);
}

}  // namespace ma
