/*
 * Plays the alert's entrance as one tween sequence and its exit as a separate tween. Show resets
 * position and scale, then runs bounce, wait and move, after which OnSettled swaps the picture for
 * the seconds and raises Showed. Hide shrinks the alert and raises Hid.
 */
#include "hud/PauseAlertView.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ma {

namespace {
constexpr float kHideSeconds = 0.5f;
}  // namespace

void PauseAlertView::OnCreate() {
    ExpectConfigured();
    _rectTransform = object().GetComponent<RectTransform>();
    // Only x is derived, so a canvas 800 wide gives 400; y and z keep their configured values.
    if (RectTransform* canvas = _canvas.get()) _startPosition.x = canvas->rect().width * 0.5f;
}

void PauseAlertView::Show() {
    object().SetActive(true);
    // The lambdas hold their own copy of the reference and test it on each call, so they do
    // nothing once the rect is gone.
    const Ref<RectTransform> rect = _rectTransform;
    if (rect) rect->SetAnchoredPosition3D(_startPosition);
    transform().SetLocalScale(_startScale);

    TweenHandle move =
        engine()
            .tweens()
            .To([rect] { return rect ? rect->anchoredPosition3D() : Vector3::zero(); },
                [rect](Vector3 position) {
                    if (rect) rect->SetAnchoredPosition3D(position);
                },
                _endPosition, _moveDuration)
            .SetEase(Ease::Linear)
            .SetLink(Ref<const Object>(this));
    // With the default times the bounce ends at 0.5 s, the wait at 1.5 s, and the joined move and
    // rescale at 2.0 s, when OnSettled runs.
    engine()
        .tweens()
        .CreateSequence()
        .Append(
            TweenLocalScale(transform(), Vector3::one(), _appearDuration).SetEase(Ease::OutBounce))
        .AppendInterval(_moveDelay)
        .Append(move)
        .Join(TweenLocalScale(transform(), _angleScale, _moveDuration).SetEase(Ease::Linear))
        .OnComplete([this] { OnSettled(); })
        .SetLink(Ref<const Object>(this));
}

void PauseAlertView::OnSettled() {
    if (Text* text = _timerText.get()) text->object().SetActive(true);
    if (Image* image = _timerHalftimeImage.get()) image->object().SetActive(false);
    Showed.Invoke();
}

void PauseAlertView::Hide() {
    TweenLocalScale(transform(), Vector3::zero(), kHideSeconds)
        .SetUpdate(true)
        .OnComplete([self = Ref<PauseAlertView>(this)] {
            if (self) self->Hid.Invoke();
        });
}

}  // namespace ma
