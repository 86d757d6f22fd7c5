#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector3.h"
#include "platform/tween/Sequence.h"

namespace ma {

class Image;
class RectTransform;

// A looping tap hint: the pointer presses, a circle spreads from it and both fade; after every
// tap the hint moves to a random place within a share of its area's size.
class TutorialAnimation : public Component {
public:
    // The area moved about.
    Ref<RectTransform> _canvas;
    Ref<Image> _pointerIcon;
    Ref<Image> _circleIcon;
    // Seconds of one tap.
    float _duration = 1.0f;
    // The share of the area's size the random places lie in, either way from its centre.
    float _rectArea = 0.5f;

    void Play();
    void Stop();

    bool IsPlaying() const { return _animationSequence.IsActive(); }

    void OnCreate() override;
    void OnDisable() override;

private:
    void MoveToRandomPlace();

    Sequence _animationSequence;
    Vector3 _circleStartScale;
};

}  // namespace ma
