/*
 * Writes a value into the text and plays a pop-in and fade-out on it. Both Print overloads set the
 * text first and then call Animate, which resets scale and alpha before building a new sequence.
 * Without a text field nothing happens.
 */
#include "hud/RaceTimerView.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Text.h"

namespace ma {

namespace {
constexpr float kFadeInSeconds = 0.1f;
constexpr float kFadeOutStart = 0.7f;
constexpr float kFadeOutSeconds = 0.3f;
}  // namespace

void RaceTimerView::OnCreate() {
    _startScale = Vector3(0.5f, 0.5f, 0.5f);
}

void RaceTimerView::Print(int seconds) {
    if (Text* text = _textField.get()) text->SetText(std::to_string(seconds));
    Animate();
}

void RaceTimerView::Print(const std::string& value) {
    if (Text* text = _textField.get()) text->SetText(value);
    Animate();
}

void RaceTimerView::Animate() {
    Text* text = _textField.get();
    if (!text) return;
    Transform& textTransform = text->transform();
    textTransform.SetLocalScale(_startScale);
    text->SetColor(text->color().WithAlpha(_startFade));

    TweenEngine& tweens = engine().tweens();
    // Linking to the text ties the tweens to its lifetime, as their lambdas use a raw pointer to
    // it.
    const Ref<const Object> link(text);
    const auto fade = [&tweens, text, link](float alpha, float seconds) {
        return tweens
            .ToAlpha([text] { return text->color(); },
                     [text](Color color) { text->SetColor(color); }, alpha, seconds)
            .SetEase(Ease::Linear)
            .SetLink(link);
    };
    // With the default scale time, the fade-in runs from 0 to 0.1 s and the growth from 0.1 to 0.9
    // s. The fade-out is inserted at 0.7 s, overlapping the growth, and ends at 1.0 s.
    tweens.CreateSequence()
        .Append(fade(_endFade, kFadeInSeconds))
        .Append(
            TweenLocalScale(textTransform, Vector3::one(), _scaleDuration).SetEase(Ease::Linear))
        .Insert(kFadeOutStart, fade(_startFade, kFadeOutSeconds))
        .SetUpdate(true)
        .SetLink(link);
}

}  // namespace ma
