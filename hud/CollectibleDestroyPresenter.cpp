/*
 * Runs one bar through a polling routine and a per-frame step. Init or Enable starts the routine,
 * which redraws the share left until the object is gone or outside the canvas, while OnFrame moves
 * the bar only as long as that routine runs. Both depend on _showRoutine: a running handle there
 * means the bar is showing, so a second start is refused.
 */
#include "hud/CollectibleDestroyPresenter.h"

#include "collectibles/PointsCollectible.h"
#include "foundations/TransformVisibility.h"
#include "hud/CollectibleDestroyView.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace ma {

void CollectibleDestroyPresenter::OnCreate() {
    _viewRect = object().GetComponent<RectTransform>();
}

void CollectibleDestroyPresenter::Init(PointsCollectible& pointsCollectible,
                                       RectTransform& canvas) {
    _pointsCollectible = &pointsCollectible;
    _canvas = &canvas;
    const PointsCollectibleInfo* kind = pointsCollectible.CollectibleInfo();
    // With a delay of 0.1, an object that takes 0.1 seconds gets no bar here and one that takes
    // 0.5 does. Enable makes no such test.
    if (kind && pointsCollectible.DestroyProgress() > 0.0f &&
        _updateDelay < kind->TimeToDestroy()) {
        StartShowing();
    }
}

void CollectibleDestroyPresenter::Enable() {
    // Done here as well because StartShowing returns early, without touching the view, while the
    // routine runs.
    if (CollectibleDestroyView* view = _collectibleDestroyView.get()) view->Enable();
    StartShowing();
}

void CollectibleDestroyPresenter::Disable() {
    if (!IsShowing()) return;
    StopRoutine(_showRoutine);
    _showRoutine = {};
    if (CollectibleDestroyView* view = _collectibleDestroyView.get()) view->Disable();
}

bool CollectibleDestroyPresenter::IsShowing() const {
    return _showRoutine && IsRunning(_showRoutine);
}

void CollectibleDestroyPresenter::StartShowing() {
    if (IsShowing()) return;
    if (CollectibleDestroyView* view = _collectibleDestroyView.get()) view->Enable();
    // The routine checks at once and may end before it returns.
    const RoutineHandle started = StartRoutine(Refresh());
    // A routine that has already ended has cleared _showRoutine and hidden the view, so its
    // finished handle is not stored over that.
    _showRoutine = IsRunning(started) ? started : RoutineHandle{};
}

Routine CollectibleDestroyPresenter::Refresh() {
    // IsOver is true for a missing object, so the dereference below is reached only with a live
    // one. The test is repeated after each wait because the object may go in the meantime.
    while (!IsOver()) {
        if (CollectibleDestroyView* view = _collectibleDestroyView.get()) {
            view->ShowDestroyProgress(*_pointsCollectible);
        }
        co_await WaitSeconds(_updateDelay);
    }
    _showRoutine = {};
    if (CollectibleDestroyView* view = _collectibleDestroyView.get()) view->Disable();
}

bool CollectibleDestroyPresenter::IsOver() const {
    const PointsCollectible* collectible = _pointsCollectible.get();
    const RectTransform* canvas = _canvas.get();
    if (!collectible || collectible->IsDestroyed() || !canvas) return true;
    // On an edge is inside.
    const Vector3 p =
        TransformVisibility::GetNonClampedScreenPosition(collectible->transform(), *canvas);
    // Positions run from 0 to the canvas size, so only the rectangle's width and height are
    // compared, not its origin.
    const Rect view = canvas->rect();
    return p.x < 0.0f || p.x > view.width || p.y < 0.0f || p.y > view.height;
}

void CollectibleDestroyPresenter::OnFrame() {
    // The bar follows the object each frame, not just at each refresh, so it does not move in
    // steps of _updateDelay.
    if (!IsShowing()) return;
    const PointsCollectible* collectible = _pointsCollectible.get();
    RectTransform* self = _viewRect.get();
    const RectTransform* canvas = _canvas.get();
    if (!collectible || !self || !canvas) return;
    const Vector3 at = TransformVisibility::GetClampedScreenPosition(collectible->transform(),
                                                                     *canvas, _minX, _minY);
    self->SetAnchoredPosition({at.x, at.y});
}

}  // namespace ma
