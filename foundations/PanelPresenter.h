#pragma once

#include "foundations/UIElement.h"
#include "platform/Object.h"
#include "platform/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

class RectTransform;

// A panel that slides between a hidden and a shown anchored position on real time, so it also
// moves while the game is paused. A new Show or Hide replaces the running slide: the last call
// wins and only its slide raises its event.
class PanelPresenter : public UIElement {
public:
    Vector3 _fromPosition;
    Vector3 _toPosition;
    float _duration = 0.0f;

    void Show() override;
    // The object stays active.
    void Hide() override;

    void OnCreate() override;

private:
    TweenHandle Slide(Vector3 target, ConfiguredEvent<>& completed);

    Ref<RectTransform> _rectTransform;
    TweenHandle _animation;
};

}  // namespace ma
