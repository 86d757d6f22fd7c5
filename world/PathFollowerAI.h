#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/tween/TweenHandle.h"

namespace ma::TrafficSystem {

class Waypoint;

// A traffic car: drives from waypoint to waypoint at its base speed, preferring the next one and
// turning into a junction's link one time in four. Cars keep no heading, so at the end of an
// open road a car turns back.
class PathFollowerAI : public Component {
public:
    // Configured, or set by the spawner.
    Ref<Waypoint> _startWaypoint;

    float BaseSpeed() const { return _baseSpeed; }
    void SetBaseSpeed(float speed) { _baseSpeed = speed; }
    Waypoint* CurrentWaypoint() const { return _currentWaypoint.get(); }
    Waypoint* GoalWaypoint() const { return _goalWaypoint.get(); }

    void Init(Waypoint& startWaypoint);
    // Picks the goal and drives there; at the goal it picks the next one, and so on.
    void StartFollowing();
    // Stops where the car is, without reaching the goal.
    void Stop();

    void OnCreate() override;
    void OnDisable() override;

private:
    static constexpr float kTurnSeconds = 0.1f;
    static constexpr float kLinkChance = 0.25f;

    bool SetGoalWaypoint();
    void SetDestination();
    void OnGoalReached();

    // World units per second, at least 0.
    float _baseSpeed = 0.0f;
    Ref<Waypoint> _currentWaypoint;
    Ref<Waypoint> _goalWaypoint;
    TweenHandle _movement;
    TweenHandle _turn;
};

}  // namespace ma::TrafficSystem
