#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class GameEvent;
class LoadingProgressView;
class MonsterController;
class MonsterPointsCounter;

// The goal of a destruction match: the player wins once it has eaten a share of the collectibles
// that are active when the match begins. Every points report of the player's counter counts one
// object (eating, a jump-punch hit, a size-up bonus); kills report elsewhere and do not count.
class PlayerDestroyProgress : public Component {
public:
    Ref<GameEvent> _winEvent;
    // The player monster's points counter.
    Ref<MonsterController> _player;
    Ref<LoadingProgressView> _progressView;
    float _destroyPercent = 0.9f;

    // Destroyed objects over the goal; not capped at 1.
    float DestroyProgress() const;
    int objectsAmountToDestroy() const { return _objectsAmountToDestroy; }
    int destroyedObjectsAmount() const { return _destroyedObjectsAmount; }

    void OnFirstFrame() override;

private:
    void OnPointsCollected();
    void ShowProgress(float progress);
    MonsterPointsCounter* PlayerCounter() const;

    // Fixed before the first frame.
    int _objectsAmountToDestroy = 0;
    int _destroyedObjectsAmount = 0;
};

}  // namespace ma
