/*
 * Builds an endless tap animation from tweens on two images and moves its area after each round.
 * Play needs both images and starts the sequence; Stop, also called on disabling, kills it.
 * OnCreate must run before Play, because the circle's growth is measured from the scale saved
 * there.
 */
#include "hud/TutorialAnimation.h"

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ma {

namespace {

constexpr float kPointerFadeSeconds = 0.75f;

TweenHandle FadeOut(TweenEngine& tweens, Image& image, float duration) {
    return tweens
        .ToAlpha([&image] { return image.color(); }, [&image](Color c) { image.SetColor(c); }, 0.0f,
                 duration)
        .SetLink(Ref<const Object>(&image));
}

}  // namespace

void TutorialAnimation::OnCreate() {
    // Saved now because Play sets the circle's scale to zero.
    if (const Image* circle = _circleIcon.get())
        _circleStartScale = circle->transform().localScale();
}

void TutorialAnimation::OnDisable() {
    Stop();
}

void TutorialAnimation::Stop() {
    _animationSequence.Kill();
}

void TutorialAnimation::Play() {
    Image* pointer = _pointerIcon.get();
    Image* circle = _circleIcon.get();
    if (!pointer || !circle) return;
    circle->transform().SetLocalScale(Vector3::zero());
    TweenEngine& tweens = engine().tweens();
    const float half = _duration * 0.5f;
    // With a duration of 1, half is 0.5 and the delay 0.125. The press runs from 0 to 0.5 s, the
    // circle grows and fades from 0.125 to 0.625 s, and the pointer fades until 0.875 s, when the
    // callback moves the hint.
    const float delay = half * 0.25f;
    Transform& press = pointer->transform();
    _animationSequence =
        tweens.CreateSequence()
            .Append(TweenPunchScale(press, press.localScale() * -0.5f, half, 1, 1.0f))
            .Join(TweenLocalScale(circle->transform(), _circleStartScale * 3.0f, _duration - half)
                      .SetDelay(delay))
            .Join(FadeOut(tweens, *circle, _duration - half).SetDelay(delay))
            .Join(FadeOut(tweens, *pointer, kPointerFadeSeconds).SetDelay(delay))
            .AppendCallback([self = Ref<TutorialAnimation>(this)] {
                if (TutorialAnimation* animation = self.get()) animation->MoveToRandomPlace();
            })
            .SetLoops(-1, LoopType::Restart)
            .SetLink(Ref<const Object>(this));
}

void TutorialAnimation::MoveToRandomPlace() {
    RectTransform* area = _canvas.get();
    if (!area) return;
    const Rect rect = area->rect();
    Random& random = engine().random();
    // A width of 400 and a share of 0.5 give x between -200 and 200.
    const float x = random.Range(-rect.width * _rectArea, rect.width * _rectArea);
    const float y = random.Range(-rect.height * _rectArea, rect.height * _rectArea);
    area->SetAnchoredPosition({x, y});
}

}  // namespace ma
