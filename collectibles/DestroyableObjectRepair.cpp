/*
 * Waits on a timer after a destruction, then rebuilds the object out of the camera's sight.
 * OnCreate records the start pose and subscribes to Destroyed; that event starts the timer and a
 * listener for its end. _isWaiting covers the whole wait, restarts included, so the timer carries
 * one subscription at a time.
 */
#include "collectibles/DestroyableObjectRepair.h"

#include "collectibles/DestroyableObjectBehaviour.h"
#include "foundations/Timer.h"
#include "foundations/TransformVisibility.h"
#include "platform/SceneObject.h"

namespace ma {

void DestroyableObjectRepair::OnCreate() {
    ExpectConfigured();
    _tryRepairTimer = object().GetComponent<CustomTimer::Timer>();
    DestroyableObjectBehaviour* destroyable = _destroyableObject.get();
    if (!destroyable) return;
    const Transform& target = destroyable->transform();
    // The position is taken in world space, scale and rotation relative to the parent; Repair()
    // must write each back in the same space.
    _objectStartPosition = target.position();
    _objectStartScale = target.localScale();
    _objectStartRotation = target.localRotation();
    destroyable->Destroyed.AddListener<&DestroyableObjectRepair::OnObjectDestroyed>(*this);
}

void DestroyableObjectRepair::OnObjectDestroyed() {
    // A repair already waiting covers a second destruction; a second start would run a second
    // countdown on the same count, and every completion would start the timer once more.
    if (!_allowRepair || _isWaiting) return;
    CustomTimer::Timer* timer = _tryRepairTimer.get();
    if (!timer) return;
    _isWaiting = true;
    timer->StartTimer();
    timer->Completed.AddListener<&DestroyableObjectRepair::OnRepairTimerCompleted>(*this);
}

void DestroyableObjectRepair::OnRepairTimerCompleted() {
    DestroyableObjectBehaviour* destroyable = _destroyableObject.get();
    CustomTimer::Timer* timer = _tryRepairTimer.get();
    if (!destroyable || !timer) return;
    if (TransformVisibility::IsOnScreen(destroyable->transform())) {
        // The listener stays attached, so the next completion lands here again: with a 10 s timer,
        // an object on screen at 10 s and off it at 20 s returns at 20 s.
        timer->StartTimer();
        return;
    }
    Repair();
    // Pairs with the AddListener in OnObjectDestroyed; left attached, it would make the next
    // destruction run this handler twice.
    timer->Completed.RemoveListener<&DestroyableObjectRepair::OnRepairTimerCompleted>(*this);
    _isWaiting = false;
}

void DestroyableObjectRepair::Repair() {
    DestroyableObjectBehaviour* destroyable = _destroyableObject.get();
    if (!destroyable) return;
    destroyable->Repair();
    Transform& target = destroyable->transform();
    // Written after the behaviour's own repair, so the pose recorded here has the last word.
    target.SetPosition(_objectStartPosition);
    target.SetLocalRotation(_objectStartRotation);
    target.SetLocalScale(_objectStartScale);
}

void DestroyableObjectRepair::Disable() {
    // Read only when a destruction arrives, which is why a countdown already running still ends in
    // a repair.
    _allowRepair = false;
    if (DestroyableObjectBehaviour* destroyable = _destroyableObject.get()) {
        destroyable->Destroyed.RemoveListener<&DestroyableObjectRepair::OnObjectDestroyed>(*this);
    }
}

}  // namespace ma
