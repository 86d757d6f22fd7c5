/*
 * Shows or hides two lists as one: elements go through their own Show and Hide, plain scene
 * objects are only switched on and off. The first frame sets the starting state from _showOnStart
 * and so overrides a Show or Hide made before it. Empty references in either list are skipped.
 */
#include "foundations/UIPanel.h"

#include "platform/SceneObject.h"

namespace ma {

void UIPanel::OnFirstFrame() {
    if (_showOnStart) {
        Show();
    } else {
        HideWithoutAnimation();
    }
}

void UIPanel::Show() {
    for (const Ref<UIElement>& element : _uIElements) {
        if (!element) continue;
        // HideWithoutAnimation leaves elements inactive, so an element is switched on before its
        // own Show runs.
        if (!element->object().activeSelf()) element->object().SetActive(true);
        element->Show();
    }
    for (const Ref<SceneObject>& other : _otherUIElements) {
        if (other) other->SetActive(true);
    }
    Showed.Invoke();
}

void UIPanel::Hide() {
    for (const Ref<UIElement>& element : _uIElements) {
        if (element) element->Hide();
    }
    for (const Ref<SceneObject>& other : _otherUIElements) {
        if (other) other->SetActive(false);
    }
    Hid.Invoke();
}

void UIPanel::HideWithoutAnimation() {
    for (const Ref<UIElement>& element : _uIElements) {
        if (element) element->object().SetActive(false);
    }
    for (const Ref<SceneObject>& other : _otherUIElements) {
        if (other) other->SetActive(false);
    }
    Hid.Invoke();
}

}  // namespace ma
