#pragma once

#include <memory>
#include <vector>

#include "collectibles/Collectible.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

class PointsCollectibleInfo;
class PointsCollectiblePicker;

// An eatable object on the map: it carries its kind, which says who may eat it
// (MinLevelToCollect), how long eating takes and what it is worth, and a durability that eating
// wears down. The durability belongs to the object, not to the monster: monsters eating it
// together wear down one value, and a monster that leaves and comes back finds it where it was.
// Only a repair of its destroy behaviour restores it.
//
// A run-time kind given to it stays alive as long as the collectible carries it.
class PointsCollectible final : public Collectible {
public:
    float _shakeAnimationStrength = 0.5f;
    float _animationDuration = 0.2f;
    int _animationVibrato = 50;

    // The object was taken.
    ConfiguredEvent<> Collected;

    const PointsCollectibleInfo* CollectibleInfo() const { return _collectibleInfo.get(); }
    void SetCollectibleInfo(const PointsCollectibleInfo* info);

    // One eating step by the monster that owns `picker`; true when the object was taken (the
    // picker's counter has gained the kind's points and the object is destroyed).
    bool CollectBy(PointsCollectiblePicker& picker);
    // Takes the object without adding points: durability 0, destroy, then Collected.
    void Collect() override;
    void OnCollectingFailed();
    void ResetCurrentIndestruction();

    // The remaining share of the durability: 1 intact, 0 taken; not a number for a kind that
    // takes no time to eat.
    float DestroyProgress() const;
    bool IsDestroyed() const { return _currentIndestruction <= 0.0f; }

    void OnCreate() override;

private:
    friend class PointsCollectiblePicker;

    float TimeToDestroy() const;
    void PlayShake();
    // Every eating list that holds this object, one entry per list entry.
    void AddEater(PointsCollectiblePicker& picker);
    void RemoveEater(PointsCollectiblePicker& picker);
    // A taken object leaves every eating list at once, so no other monster steps it again while
    // its disabled collider, which reports no exit, would keep it there.
    void LeaveEatingLists();

    Ref<const PointsCollectibleInfo> _collectibleInfo;
    std::shared_ptr<const PointsCollectibleInfo> _ownedInfo;
    TweenHandle _animation;
    // Seconds of eating left at the kind's minimum level.
    float _currentIndestruction = 0.0f;
    std::vector<Ref<PointsCollectiblePicker>> _eaters;
};

}  // namespace ma
