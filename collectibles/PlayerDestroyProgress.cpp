/*
 * Turns the player's points reports into progress toward a goal fixed at the start. Each report
 * raises the count and updates the bar; the one that reaches the goal raises the win event and
 * ends the listening.
 */
#include "collectibles/PlayerDestroyProgress.h"

#include "collectibles/PointsCollectible.h"
#include "foundations/GameEvent.h"
#include "foundations/LoadingProgressView.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Engine.h"
#include "platform/Numbers.h"

namespace ma {

float PlayerDestroyProgress::DestroyProgress() const {
    // Both counts are cast because integer division would give 0 until the goal is reached.
    return static_cast<float>(_destroyedObjectsAmount) /
           static_cast<float>(_objectsAmountToDestroy);
}

void PlayerDestroyProgress::OnFirstFrame() {
    const auto count = engine().FindComponents<PointsCollectible>().size();
    // With 57 active collectibles and a share of 0.9, 51.3 rounds to a goal of 51.
    _objectsAmountToDestroy = RoundToInt(static_cast<float>(count) * _destroyPercent);
    if (MonsterPointsCounter* counter = PlayerCounter()) {
        counter->PointsCollected.AddListener<&PlayerDestroyProgress::OnPointsCollected>(*this);
    }
    // A plain 0 instead of DestroyProgress(), which would divide 0 by 0 for a goal of 0.
    ShowProgress(0.0f);
}

void PlayerDestroyProgress::OnPointsCollected() {
    ++_destroyedObjectsAmount;
    ShowProgress(DestroyProgress());
    if (_destroyedObjectsAmount < _objectsAmountToDestroy) return;
    if (GameEvent* win = _winEvent.get()) win->Raise({});
    if (MonsterPointsCounter* counter = PlayerCounter()) {
        // Later reports would pass the goal check as well; leaving the event keeps the win from
        // being raised again.
        counter->PointsCollected.RemoveListener<&PlayerDestroyProgress::OnPointsCollected>(*this);
    }
}

MonsterPointsCounter* PlayerDestroyProgress::PlayerCounter() const {
    const MonsterController* player = _player.get();
    return player ? player->PointsCounter() : nullptr;
}

void PlayerDestroyProgress::ShowProgress(float progress) {
    if (LoadingProgressView* view = _progressView.get()) view->ShowProgress(progress);
}

}  // namespace ma
