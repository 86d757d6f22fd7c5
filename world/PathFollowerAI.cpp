#include "world/PathFollowerAI.h"

#include "platform/Engine.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "world/Waypoint.h"

namespace ma::TrafficSystem {

void PathFollowerAI::OnCreate() {
    ExpectConfigured();
    _currentWaypoint = _startWaypoint;
}

// A car that leaves play (back to its pool, or its traffic switched off) stops driving; one
// merely disabled drives on, as its movement is a tween.
void PathFollowerAI::OnDisable() {
    if (!object().activeInHierarchy()) Stop();
}

void PathFollowerAI::Init(Waypoint& startWaypoint) {
    _currentWaypoint = &startWaypoint;
    _startWaypoint = &startWaypoint;
}

void PathFollowerAI::StartFollowing() {
    if (SetGoalWaypoint()) {
        SetDestination();
    } else {
        engine().log().Error(object().name() + " hasn't got a goal waypoint!");
    }
}

void PathFollowerAI::Stop() {
    _movement.Kill();
    _turn.Kill();
}

bool PathFollowerAI::SetGoalWaypoint() {
    Waypoint* current = _currentWaypoint.get();
    _goalWaypoint = current;
    if (!current) return false;
    if (current->Link() && engine().random().Value() < kLinkChance) {
        _goalWaypoint = current->Link();
    } else if (current->Next()) {
        _goalWaypoint = current->Next();
    } else if (current->Previous()) {
        _goalWaypoint = current->Previous();
    }
    return true;
}

void PathFollowerAI::SetDestination() {
    // A car handed out again by its pool while still driving starts afresh.
    Stop();
    const Vector3 goal = _goalWaypoint->transform().position();
    const Vector3 toGoal = goal - transform().position();
    const float distance = toGoal.magnitude();
    if (distance > 0.0f) {
        _turn = TweenRotation(transform(), Quaternion::LookRotation(toGoal), kTurnSeconds);
    }
    // A car without speed stands where it is.
    if (_baseSpeed <= 0.0f) return;
    // In the parent's space: the pool's object stands at the origin, unturned and unscaled.
    _movement = TweenLocalPosition(transform(), goal, distance / _baseSpeed)
                    .SetEase(Ease::Linear)
                    .OnComplete([self = Ref<PathFollowerAI>(this)] {
                        if (PathFollowerAI* follower = self.get()) follower->OnGoalReached();
                    });
}

void PathFollowerAI::OnGoalReached() {
    // The movement that has just completed is over: nothing to stop.
    _movement = {};
    _currentWaypoint = _goalWaypoint;
    StartFollowing();
}

}  // namespace ma::TrafficSystem
