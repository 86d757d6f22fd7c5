/*
 * Keeps the button at zero scale until it is enabled, then grows it through one delayed tween,
 * which a new showing replaces.
 */
#include "ads/NoThanksButton.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace ma {

void NoThanksButton::OnCreate() {
    transform().SetLocalScale(Vector3::zero());
}

void NoThanksButton::OnEnable() {
    ExpectConfigured();
    Show();
}

void NoThanksButton::OnDisable() {
    transform().SetLocalScale(Vector3::zero());
}

void NoThanksButton::Show() {
    _isAllowShow = true;
    // A grow still waiting from an earlier showing would fight this one.
    _showTween.Kill();
    _showTween = TweenLocalScale(transform(), Vector3::one(), kGrowSeconds)
                     .SetDelay(_showAfterSeconds)
                     .SetUpdate(true);
    const TweenHandle tween = _showTween;
    // The flag is looked at when the grow begins, so a StopShow after that moment no longer holds
    // it back. The lambda keeps its own handle because _showTween may be replaced by then.
    _showTween.OnStart([self = Ref<NoThanksButton>(this), tween] {
        NoThanksButton* button = self.get();
        if (button && !button->_isAllowShow) tween.Kill();
    });
}

}  // namespace ma
