#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Template.h"

namespace ma {

class CollectibleDestroyPresenter;
class PointsCollectible;
class RectTransform;

// Makes the destroy bars, from a template, on the canvas they live on.
class CollectibleDestroyBarCreator : public Component {
public:
    // Its root carries the CollectibleDestroyPresenter.
    Template _collectibleDestroyPresenter;
    Ref<RectTransform> _canvas;

    // A new bar under the canvas, for `pointsCollectible`; none if the template makes no
    // presenter or there is no canvas.
    CollectibleDestroyPresenter* Create(PointsCollectible& pointsCollectible);
};

}  // namespace ma
