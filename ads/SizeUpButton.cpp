/*
 * Shows the button once both conditions hold, whichever arrives first: each handler sets its flag
 * and calls Show, which returns while the other is missing.
 */
#include "ads/SizeUpButton.h"

#include "platform/SceneObject.h"

namespace ma {

void SizeUpButton::OnAdsLoaded() {
    _isAdsLoaded = true;
    Show();
}

void SizeUpButton::OnUnlockedModelPicked() {
    _isUnlockedModelPicked = true;
    Show();
}

void SizeUpButton::OnLockedModelPicked() {
    _isUnlockedModelPicked = false;
    SceneObject* element = _uiElement.get();
    if (element && element->activeSelf()) Hide();
}

void SizeUpButton::Show() {
    SceneObject* element = _uiElement.get();
    // An already visible button returns here too, so Showed is not raised twice in a row.
    if (!_isAdsLoaded || !_isUnlockedModelPicked || !element || element->activeSelf()) return;
    element->SetActive(true);
    Showed.Invoke();
}

void SizeUpButton::Hide() {
    if (SceneObject* element = _uiElement.get()) element->SetActive(false);
    Hid.Invoke();
}

}  // namespace ma
