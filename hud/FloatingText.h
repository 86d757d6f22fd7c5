#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/TextFormat.h"
#include "platform/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

class TextMeshPresenter;
class UITextPresenter;

// One pooled 3D text that pops up with a value: it flies from its start to _endPosition while it
// grows or shrinks to _endScale, then hides itself. Reused for the life of the scene.
class FloatingText : public Component {
public:
    Ref<TextMeshPresenter> _outputField;
    // Local position and local scale at the end of the animation.
    Vector3 _endPosition;
    Vector3 _endScale;
    float _duration = 0.0f;

    UITextPresenter* TextPresenter() const;
    bool IsTweening() const { return _isTweening; }

    // The scale and colour every later print starts from; applied at once.
    void SetScale(Vector3 scale);
    void SetColor(ma::Color color);
    // Shows the value's text form and plays the animation from the start, even if one is
    // playing.
    void Print(FormatArg value);

    void OnCreate() override;

private:
    void OnScaleTweenComplete();

    Vector3 _startPosition;
    Vector3 _startScale;
    ma::Color _startColor;
    bool _isTweening = false;
    TweenHandle _positionTween;
    TweenHandle _scaleTween;
};

}  // namespace ma
