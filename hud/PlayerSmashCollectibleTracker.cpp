/*
 * Follows one slow-to-eat collectible at a time, from trigger contact until it is eaten or contact
 * ends. Both endings go through Forget, which unsubscribes and tells the tutorial presenter to
 * take its message down.
 */
#include "hud/PlayerSmashCollectibleTracker.h"

#include "collectibles/PointsCollectible.h"
#include "hud/TutorialPanelPresenter.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"

namespace ma {

void PlayerSmashCollectibleTracker::OnTriggerEnter(Collider& other) {
    // Further contacts are ignored while one is tracked, so there is never more than one
    // subscription to undo.
    if (_currentCollectible) return;
    PointsCollectible* collectible = other.object().GetComponent<PointsCollectible>();
    const PointsCollectibleInfo* kind = collectible ? collectible->CollectibleInfo() : nullptr;
    // The limit is inclusive: with the default of 4, a kind taking 4 seconds passes and one taking
    // 3.9 does not.
    if (!kind || kind->TimeToDestroy() < static_cast<float>(_minTimeToDestroy)) return;
    _currentCollectible = collectible;
    collectible->Collected.AddListener<&PlayerSmashCollectibleTracker::OnPointsCollected>(*this);
    if (TutorialPanelPresenter* presenter = _tutorialPanelPresenter.get()) {
        presenter->OnPlayerEatCollectible();
    }
}

void PlayerSmashCollectibleTracker::OnTriggerExit(Collider& other) {
    // Other colliders leave the trigger too, so only the tracked object's exit counts.
    if (_currentCollectible && &other.object() == &_currentCollectible->object()) Forget();
}

void PlayerSmashCollectibleTracker::OnPointsCollected() {
    if (!_currentCollectible) return;
    Forget();
    SetEnabled(false);
}

void PlayerSmashCollectibleTracker::Forget() {
    if (PointsCollectible* collectible = _currentCollectible.get()) {
        collectible->Collected.RemoveListener<&PlayerSmashCollectibleTracker::OnPointsCollected>(
            *this);
    }
    // Clearing the reference allows the next contact to be tracked.
    _currentCollectible = nullptr;
    if (TutorialPanelPresenter* presenter = _tutorialPanelPresenter.get()) {
        presenter->OnPlayerBrakeCollectible();
    }
}

}  // namespace ma
