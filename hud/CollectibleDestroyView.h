#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

class Image;
class PointsCollectible;
class RectTransform;

// The look of a destroy bar: the share of the object left to eat, and a second fill that trails
// behind it, so each bite shows as a short slide.
class CollectibleDestroyView : public Component {
public:
    // The bar object, switched on and off.
    Ref<RectTransform> _parent;
    Ref<Image> _fillImage;
    Ref<Image> _secondFillImage;
    // Seconds the trailing fill takes to catch up.
    float _followDuration = 0.1f;

    void Enable();
    void Disable();
    // The trailing fill starts where the fill was, the fill jumps to the share left, and the
    // trailing fill slides after it; an earlier slide is left to run.
    void ShowDestroyProgress(const PointsCollectible& collectible);

private:
    TweenHandle _animation;
};

}  // namespace ma
