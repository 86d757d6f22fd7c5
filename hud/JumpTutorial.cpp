/*
 * Shows the hint once two conditions meet, in either order: it is enabled and a finger is down.
 * ShowTutorial covers a finger already down, OnPointerPress a later one. The stored key is written
 * as soon as the hint appears, not when it is hidden.
 */
#include "hud/JumpTutorial.h"

#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"

namespace ma {

void JumpTutorial::OnCreate() {
    _isEnabled = false;
}

bool JumpTutorial::IsShowed() const {
    return engine().preferences().HasKey(TUTORIAL_SHOWED_KEY);
}

void JumpTutorial::SetShowed() {
    engine().preferences().SetString(TUTORIAL_SHOWED_KEY, "True");
}

void JumpTutorial::ShowHint() {
    if (SceneObject* hint = _tutorial.get()) hint->SetActive(true);
    SetShowed();
    _isTutorialVisible = true;
}

void JumpTutorial::ShowTutorial() {
    _isEnabled = true;
    if (_isFingerDown && !IsShowed()) ShowHint();
}

void JumpTutorial::OnPointerPress(const PointerEvent& /*event*/) {
    _isFingerDown = true;
    if (!IsShowed() && _isEnabled) ShowHint();
}

void JumpTutorial::OnPointerRelease(const PointerEvent& /*event*/) {
    _isFingerDown = false;
    // A release with no hint on screen leaves _isEnabled alone, so an enabled hint still waits for
    // the next press.
    if (!_isTutorialVisible) return;
    if (SceneObject* hint = _tutorial.get()) hint->SetActive(false);
    _isEnabled = false;
    _isTutorialVisible = false;
}

}  // namespace ma
