#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace ma {

class CollectibleDestroyView;
class PointsCollectible;
class RectTransform;

// One destroy bar, made for one object the first time it is eaten slowly and kept for it: it
// follows the object over the canvas and shows what is left of it every _updateDelay seconds,
// and hides itself once the object is eaten up or leaves the canvas's view.
class CollectibleDestroyPresenter : public Component {
public:
    Ref<CollectibleDestroyView> _collectibleDestroyView;
    // Seconds between refreshes.
    float _updateDelay = 0.1f;
    // The bar keeps this far inside the canvas edges, in canvas units.
    float _minX = 0.0f;
    float _minY = 0.0f;

    // Starts showing at once unless the object is eaten already or is eaten too quickly for a
    // refresh (its time to destroy not above _updateDelay).
    void Init(PointsCollectible& pointsCollectible, RectTransform& canvas);
    // Another bite: shows the bar and refreshes it again.
    void Enable();
    void Disable();

    PointsCollectible* Collectible() const { return _pointsCollectible.get(); }
    bool IsShowing() const;

    void OnCreate() override;
    void OnFrame() override;

private:
    void StartShowing();
    Routine Refresh();
    // Eaten up (or gone), or outside the canvas's view.
    bool IsOver() const;

    Ref<RectTransform> _viewRect;
    Ref<RectTransform> _canvas;
    Ref<PointsCollectible> _pointsCollectible;
    RoutineHandle _showRoutine;
};

}  // namespace ma
