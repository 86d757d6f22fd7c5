/*
 * Answers two requests about an object: ShowDestroyProgress finds or makes its bar, and
 * ShowLevelToDestroy lends it the single label for a while. Bars sit in a map keyed by object
 * address, and DestroyBarOf checks a hit before it is reused. The label's target is set when the
 * label appears and cleared when the ShowLevel routine ends; in between, OnFrame keeps the label
 * over it.
 */
#include "hud/CollectibleInfoPresenter.h"

#include "collectibles/PointsCollectible.h"
#include "foundations/TransformVisibility.h"
#include "hud/CollectibleDestroyBarCreator.h"
#include "hud/CollectibleDestroyPresenter.h"
#include "hud/CollectibleLevelToDestroyView.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace ma {

void CollectibleInfoPresenter::OnCreate() {
    ExpectConfigured();
    _selfRect = object().GetComponent<RectTransform>();
    if (CollectibleLevelToDestroyView* label = _collectibleLevelToDestroyView.get()) {
        _collectibleLevelViewRect = label->object().GetComponent<RectTransform>();
    }
}

CollectibleDestroyPresenter* CollectibleInfoPresenter::DestroyBarOf(
    const PointsCollectible& collectible) const {
    const auto found = _destroyVisibleCollectibles.find(&collectible);
    if (found == _destroyVisibleCollectibles.end()) return nullptr;
    CollectibleDestroyPresenter* bar = found->second.get();
    // The key is only an address, so the bar must also name this very object as its own; a bar
    // made for an earlier object at that address does not match.
    return bar && bar->Collectible() == &collectible ? bar : nullptr;
}

void CollectibleInfoPresenter::ShowDestroyProgress(PointsCollectible& collectible) {
    const PointsCollectibleInfo* kind = collectible.CollectibleInfo();
    if (!kind || kind->TimeToDestroy() == 0.0f) return;
    if (CollectibleDestroyPresenter* bar = DestroyBarOf(collectible)) {
        bar->Enable();
        return;
    }
    CollectibleDestroyBarCreator* creator = _destroyBarCreator.get();
    if (!creator) return;
    // Overwrites a stale entry under the same address. A null from Create is stored too, but
    // DestroyBarOf reports it as no bar, so the next call tries again.
    _destroyVisibleCollectibles[&collectible] = creator->Create(collectible);
}

bool CollectibleInfoPresenter::LabelShowing() const {
    const CollectibleLevelToDestroyView* label = _collectibleLevelToDestroyView.get();
    return label && label->object().activeSelf();
}

void CollectibleInfoPresenter::ShowLevelToDestroy(PointsCollectible& collectible) {
    CollectibleLevelToDestroyView* label = _collectibleLevelToDestroyView.get();
    // The label's active flag works as the lock: while it is on, the target stays and no second
    // timer is started.
    if (!label || LabelShowing()) return;
    label->object().SetActive(true);
    // Set before the routine starts, because ShowLevel reads the target at once, ahead of its
    // wait.
    _pointsCollectibleLevel = &collectible;
    StartRoutine(ShowLevel());
}

Routine CollectibleInfoPresenter::ShowLevel() {
    if (PointsCollectible* collectible = _pointsCollectibleLevel.get()) {
        if (CollectibleLevelToDestroyView* label = _collectibleLevelToDestroyView.get()) {
            label->ShowLevelToDestroy(*collectible);
        }
    }
    co_await WaitSeconds(_levelShowDuration);
    // Looked up again, since the label may have been destroyed during the wait.
    if (CollectibleLevelToDestroyView* label = _collectibleLevelToDestroyView.get()) {
        label->object().SetActive(false);
    }
    _pointsCollectibleLevel = nullptr;
}

void CollectibleInfoPresenter::OnFrame() {
    const PointsCollectible* collectible = _pointsCollectibleLevel.get();
    RectTransform* label = _collectibleLevelViewRect.get();
    const RectTransform* self = _selfRect.get();
    if (!collectible || !label || !self) return;
    // With no margins the label may reach the canvas edge but not pass it: on a canvas 800 wide, x
    // = 900 becomes 800.
    const Vector3 at =
        TransformVisibility::GetClampedScreenPosition(collectible->transform(), *self, 0, 0);
    label->SetAnchoredPosition({at.x, at.y});
}

}  // namespace ma
