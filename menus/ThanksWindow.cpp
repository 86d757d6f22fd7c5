/*
 * Scales the window in and out with tweens, keeping its object active until the shrinking is done.
 */
#include "menus/ThanksWindow.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace ma {

namespace {
constexpr float kScaleSeconds = 0.5f;
}  // namespace

void ThanksWindow::Show() {
    object().SetActive(true);
    // Without this the tween would start from the scale the object already has.
    transform().SetLocalScale(Vector3::zero());
    TweenLocalScale(transform(), 1.0f, kScaleSeconds).SetEase(Ease::OutBack);
}

void ThanksWindow::Hide() {
    if (SceneObject* background = _background.get()) background->SetActive(false);
    TweenLocalScale(transform(), 0.0f, kScaleSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([window = Ref<SceneObject>(&object())] {
            // Checked because the object may be gone by the time the tween ends.
            if (SceneObject* o = window.get()) o->SetActive(false);
        });
}

}  // namespace ma
