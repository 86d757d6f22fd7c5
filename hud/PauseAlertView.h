#pragma once

#include "foundations/UIElement.h"
#include "platform/Object.h"
#include "platform/Vector3.h"

namespace ma {

class Image;
class RectTransform;
class Text;

// The alert before the match's pause: it bounces in at the top of the screen, then moves to a
// corner, where the remaining seconds take the place of the halftime picture.
class PauseAlertView : public UIElement {
public:
    // Scale at the start of the appearance.
    Vector3 _startScale;
    // Scale in the corner.
    Vector3 _angleScale;
    float _appearDuration = 0.5f;
    float _moveDuration = 0.5f;
    float _moveDelay = 1.0f;
    // Anchored position at the start; x is replaced at creation by half the canvas width.
    Vector3 _startPosition;
    // Anchored position in the corner.
    Vector3 _endPosition;
    // Shown until the alert has settled.
    Ref<Image> _timerHalftimeImage;
    // Shown once the alert has settled.
    Ref<Text> _timerText;
    Ref<RectTransform> _canvas;

    // The appearance runs on game time.
    void Show() override;
    // Shrinks to nothing on real time, so it also plays during the pause; the object stays active.
    void Hide() override;

    void OnCreate() override;

private:
    void OnSettled();

    Ref<RectTransform> _rectTransform;
};

}  // namespace ma
