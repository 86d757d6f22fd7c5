/*
 * Shows and hides a panel by moving its anchored position with a tween. Show and Hide both go
 * through Slide and differ in the target, the event raised at the end, and the activation that
 * Show does first.
 */
#include "foundations/PanelPresenter.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/RectTransform.h"

namespace ma {

void PanelPresenter::OnCreate() {
    _rectTransform = object().GetComponent<RectTransform>();
}

void PanelPresenter::Show() {
    // The running slide must end before the next begins, or two tweens would write the same
    // position.
    _animation.Kill();
    object().SetActive(true);
    _animation = Slide(_toPosition, Showed);
}

void PanelPresenter::Hide() {
    _animation.Kill();
    _animation = Slide(_fromPosition, Hid);
}

TweenHandle PanelPresenter::Slide(Vector3 target, ConfiguredEvent<>& completed) {
    // The start is the panel's current position, so a change of direction midway continues from
    // there. `completed` is captured by reference and must outlive the tween, which holds for the
    // member events passed here.
    return engine()
        .tweens()
        .To(
            [this] {
                return _rectTransform ? _rectTransform->anchoredPosition3D() : Vector3::zero();
            },
            [this](Vector3 position) {
                if (_rectTransform) _rectTransform->SetAnchoredPosition3D(position);
            },
            target, _duration)
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete([&completed] { completed.Invoke(); });
}

}  // namespace ma
