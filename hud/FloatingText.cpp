/*
 * Keeps a start position, scale and colour, and puts the text back to them at each print before
 * animating it to its end values. OnCreate reads them from the scene, and SetScale and SetColor
 * replace the last two, so they belong before Print. _isTweening stays true from Print until the
 * scale tween completes, which also switches the object off.
 */
#include "hud/FloatingText.h"

#include "foundations/TextMeshPresenter.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace ma {

void FloatingText::OnCreate() {
    ExpectConfigured();
    _startPosition = transform().localPosition();
    _startScale = transform().localScale();
    if (const TextMeshPresenter* output = _outputField.get()) _startColor = output->Color();
}

UITextPresenter* FloatingText::TextPresenter() const {
    return _outputField.get();
}

void FloatingText::SetScale(Vector3 scale) {
    _startScale = scale;
    transform().SetLocalScale(scale);
}

void FloatingText::SetColor(ma::Color color) {
    _startColor = color;
    if (TextMeshPresenter* output = _outputField.get()) output->ChangeColor(color);
}

void FloatingText::Print(FormatArg value) {
    // A restart must not share the text with the previous animation: its tweens would read the
    // start values back from it, and its completion would hide the new print early.
    _positionTween.Kill();
    _scaleTween.Kill();

    Transform& own = transform();
    own.SetLocalPosition(_startPosition);
    own.SetLocalScale(_startScale);
    TextMeshPresenter* output = _outputField.get();
    if (output) output->ChangeColor(_startColor);

    _isTweening = true;
    // The previous run ended by switching the object off.
    object().SetActive(true);
    if (output) output->Print(ToText(value));

    _positionTween = TweenLocalPosition(own, _endPosition, _duration);
    _scaleTween = TweenLocalScale(own, _endScale, _duration);
    // The callback holds a reference it can test, not a bare this, so a completion after the text
    // is gone does nothing.
    const Ref<FloatingText> self(this);
    // One completion is enough, as both tweens last _duration.
    _scaleTween.SetEase(Ease::Linear).OnComplete([self] {
        if (FloatingText* text = self.get()) text->OnScaleTweenComplete();
    });
}

void FloatingText::OnScaleTweenComplete() {
    _isTweening = false;
    object().SetActive(false);
}

}  // namespace ma
