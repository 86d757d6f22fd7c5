/*
 * Holds the points total and announces each change of it. Eating and kills follow one pattern: add
 * the gain, raise PointsAmountChanged, clear the pending bonus, then raise the more specific
 * events. Level listeners have therefore already reacted when those later events go out. No
 * Collect overload checks IsAbleToCollect, so callers must ask first.
 */
#include "monster/MonsterPointsCounter.h"

#include "collectibles/PointsCollectible.h"
#include "monster/Level.h"
#include "monster/MonsterController.h"
#include "monster/MonsterLevelController.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Numbers.h"
#include "platform/SceneObject.h"

namespace ma {

void MonsterPointsCounter::OnCreate() {
    _levelController = object().GetComponent<MonsterLevelController>();
}

void MonsterPointsCounter::OnFirstFrame() {
    _currentPointsAmount = DefaultPointsAmount;
    PointsAmountChanged.Invoke();
}

int MonsterPointsCounter::CurrentLevelIndex() const {
    const MonsterLevelController* controller = _levelController.get();
    return controller ? controller->CurrentLevelIndex() : 0;
}

bool MonsterPointsCounter::IsAbleToCollect(const PointsCollectible& collectible) const {
    const PointsCollectibleInfo* info = collectible.CollectibleInfo();
    return _allowCollecting && info && CurrentLevelIndex() >= info->MinLevelToCollect();
}

bool MonsterPointsCounter::IsAbleToCollect(const MonsterPointsCounter& other) const {
    return _allowCollecting && _currentPointsAmount > other.PointsAmount();
}

bool MonsterPointsCounter::IsAbleToCollect(const MonsterController& monster) const {
    const MonsterPointsCounter* other = monster.PointsCounter();
    return other && IsAbleToCollect(*other);
}

void MonsterPointsCounter::Collect(const PointsCollectible& collectible) {
    if (const PointsCollectibleInfo* info = collectible.CollectibleInfo()) Collect(*info);
}

float MonsterPointsCounter::Multiplier(const PointsCollectibleInfo& info) const {
    if (info.MomentalDestroyAfterLevel() <= 0) return 1.0f;
    // The multiplier fades from MaxMultiply at the minimum level to 1 at the end of the span. With
    // a maximum of 3, minimum level 2 and span 4, level 3 gives t = 0.25 and 3 + (1 - 3) * 0.25 =
    // 2.5.
    const float t = Clamp01(static_cast<float>(CurrentLevelIndex() - info.MinLevelToCollect()) /
                            static_cast<float>(info.MomentalDestroyAfterLevel()));
    return info.MaxMultiply() + (1.0f - info.MaxMultiply()) * t;
}

void MonsterPointsCounter::Collect(const PointsCollectibleInfo& info) {
    // A listener may eat again and so release a run-time kind that is still raised below.
    const std::shared_ptr<const PointsCollectibleInfo> keep = info.KeepAlive();
    // Computed before PointsAmountChanged, because that event can change the level Multiplier
    // reads. The bonus is added unscaled.
    const float gained = _addOnCollectAmount + Multiplier(info) * info.Points();
    // Stored ahead of the events, so their listeners already see this kind in LastCollected.
    _lastCollected = &info;
    _lastCollectedOwned = keep;
    _currentPointsAmount += gained;
    PointsAmountChanged.Invoke();
    _addOnCollectAmount = 0.0f;
    Collected.Invoke(info);
    PointsCollected.Invoke(gained);
}

void MonsterPointsCounter::Collect(const MonsterPointsCounter& monster) {
    const float gained = monster.PointsAmount() * _monsterPointsCollectPercent;
    // With a share of 0.5 and a bonus of 5, a victim holding 40 points raises the total by 25,
    // while MonsterPointsCollected reports 20.
    _currentPointsAmount += gained + _addOnCollectAmount;
    PointsAmountChanged.Invoke();
    _addOnCollectAmount = 0.0f;
    MonsterPointsCollected.Invoke(gained);
}

void MonsterPointsCounter::AddOnCollect(float value) {
    if (value < 0.0f) return;
    _addOnCollectAmount = value;
}

void MonsterPointsCounter::ChangeLevel(const Level& level) {
    // Taken before the total is overwritten; negative when the level's price is below the current
    // points.
    const float change = level.PointsPrice() - _currentPointsAmount;
    _currentPointsAmount = level.PointsPrice();
    PointsAmountChanged.Invoke();
    PointsCollected.Invoke(change);
}

void MonsterPointsCounter::Reset() {
    // Only the total goes back; a pending bonus and the kind eaten last stay.
    _currentPointsAmount = DefaultPointsAmount;
    PointsAmountChanged.Invoke();
}

}  // namespace ma
