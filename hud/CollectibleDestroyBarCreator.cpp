/*
 * Clones the bar template under the canvas, then hands the clone's presenter its object and
 * canvas. Init comes last because it may start showing the bar at once, which needs both
 * references.
 */
#include "hud/CollectibleDestroyBarCreator.h"

#include "hud/CollectibleDestroyPresenter.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace ma {

CollectibleDestroyPresenter* CollectibleDestroyBarCreator::Create(
    PointsCollectible& pointsCollectible) {
    RectTransform* canvas = _canvas.get();
    if (!canvas) return nullptr;
    SceneObject& clone = engine().Instantiate(_collectibleDestroyPresenter, canvas->transform());
    CollectibleDestroyPresenter* bar = clone.GetComponent<CollectibleDestroyPresenter>();
    if (bar) bar->Init(pointsCollectible, *canvas);
    return bar;
}

}  // namespace ma
