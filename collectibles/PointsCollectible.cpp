/*
 * Runs the eating of one collectible. Each CollectBy() call wears down _currentIndestruction, the
 * eating time left; when it is used up, the points are credited and the object vanishes. That time
 * belongs to the object, so several pickers wear it down together, and a repair refills it.
 * Pickers enter themselves as eaters and are told to forget the object once it is taken.
 */
#include "collectibles/PointsCollectible.h"

#include <algorithm>
#include <utility>

#include "collectibles/DestroyableObjectBehaviour.h"
#include "collectibles/PointsCollectiblePicker.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/tween/TransformTweens.h"

namespace ma {

namespace {
constexpr float kShakeRandomness = 90.0f;
}  // namespace

void PointsCollectible::SetCollectibleInfo(const PointsCollectibleInfo* info) {
    // The eating time left is not touched; a new kind's time counts from the next refill.
    _collectibleInfo = info;
    // Held beside the plain reference so that a kind made at run time outlives its maker's
    // pointer.
    _ownedInfo = info ? info->KeepAlive() : nullptr;
}

void PointsCollectible::OnCreate() {
    ExpectConfigured();
    if (DestroyableObjectBehaviour* behaviour = DestroyableBegaviour.get()) {
        behaviour->Repaired.AddListener<&PointsCollectible::ResetCurrentIndestruction>(*this);
    }
    _currentIndestruction = TimeToDestroy();
}

float PointsCollectible::TimeToDestroy() const {
    const PointsCollectibleInfo* info = CollectibleInfo();
    return info ? info->TimeToDestroy() : 0.0f;
}

float PointsCollectible::DestroyProgress() const {
    // The share still left, not the share done: 1.5 s of 2 s gives 0.75. Needs a kind whose time
    // is above zero.
    return _currentIndestruction / TimeToDestroy();
}

void PointsCollectible::ResetCurrentIndestruction() {
    _currentIndestruction = TimeToDestroy();
}

// True only when this call finishes the object; false covers both an object still being eaten and
// a missing kind or counter.
bool PointsCollectible::CollectBy(PointsCollectiblePicker& picker) {
    const PointsCollectibleInfo* info = CollectibleInfo();
    MonsterPointsCounter* counter = picker.MonsterPointsCounter();
    if (!info || !counter) return false;
    // Index 4 against a minimum of 2 is 2 levels above. If instant eating starts at 3, time wears
    // down three times as fast, so a 3 s object takes 1 s; index 5 finishes it at once. Callers
    // should bring a picker at or above the minimum, since one level below makes the rate 0.
    const int levelsAbove = picker.CurrentLevelIndex() - info->MinLevelToCollect();
    if (levelsAbove >= info->MomentalDestroyAfterLevel()) {
        _currentIndestruction = 0.0f;
    } else {
        // Read inside the contact report, this is the physics step.
        _currentIndestruction -= engine().time().deltaTime() * static_cast<float>(levelsAbove + 1);
        if (_currentIndestruction > 0.0f) {
            PlayShake();
            return false;
        }
    }
    // Points are credited here and not in Collect(), so calling Collect() directly takes the
    // object without a reward.
    counter->Collect(*info);
    Collect();
    return true;
}

void PointsCollectible::Collect() {
    _currentIndestruction = 0.0f;
    // Pickers let go before the object starts to vanish and before Collected listeners run.
    LeaveEatingLists();
    if (DestroyableObjectBehaviour* behaviour = DestroyableBegaviour.get()) behaviour->Destroy();
    Collected.Invoke();
}

void PointsCollectible::OnCollectingFailed() {
    PlayShake();
}

// One shake at a time, so an object being eaten shakes on and on without piling tweens up.
void PointsCollectible::PlayShake() {
    if (_animation.IsActive()) return;
    _animation = TweenShakePosition(transform(), _shakeAnimationStrength, _animationDuration,
                                    _animationVibrato, kShakeRandomness, true);
    _animation.OnComplete([self = Ref<PointsCollectible>(this)] {
        if (PointsCollectible* collectible = self.get()) collectible->_animation = TweenHandle();
    });
}

void PointsCollectible::AddEater(PointsCollectiblePicker& picker) {
    // Drops pickers that no longer exist, so the list does not fill up with dead entries.
    std::erase_if(_eaters, [](const Ref<PointsCollectiblePicker>& eater) { return !eater; });
    _eaters.emplace_back(&picker);
}

void PointsCollectible::RemoveEater(PointsCollectiblePicker& picker) {
    const auto it = std::find(_eaters.begin(), _eaters.end(), &picker);
    // Takes out one entry, so a picker added twice has to be removed twice.
    if (it != _eaters.end()) _eaters.erase(it);
}

void PointsCollectible::LeaveEatingLists() {
    // The list is emptied before the walk, so a Forget() that calls RemoveEater() cannot change
    // the vector being walked.
    const std::vector<Ref<PointsCollectiblePicker>> eaters = std::exchange(_eaters, {});
    for (const Ref<PointsCollectiblePicker>& eater : eaters) {
        if (PointsCollectiblePicker* picker = eater.get()) picker->Forget(*this);
    }
}

}  // namespace ma
