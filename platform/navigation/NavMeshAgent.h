#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/navigation/NavMeshSource.h"

namespace ma {

class NavMeshSurface;

// How carefully an agent steers around the agents near it: more samples cost more time.
enum class ObstacleAvoidance { None, Low, Medium, Good, High };

// Walks its object over the navigation mesh of its scene to a destination, around houses and
// around other agents. While enabled the agent owns its object's position (and, with
// `updateRotation`, its heading): each frame the navigation writes them. Moving the object
// from outside puts the agent where the object now is, on the mesh nearest to it.
//
// Enabling places the agent on the mesh nearest to its object (within the surface's placement
// search radius); an agent with no mesh near waits, off the mesh, until it is warped, given a
// destination or a mesh is built, and logs once per enabling that it found none.
class NavMeshAgent : public Component {
public:
    // Configured.
    float speed = 3.5f;             // the most it moves, units per second
    float angularSpeed = 120.0f;    // how fast it turns to its heading, degrees per second
    float acceleration = 8.0f;      // units per second squared
    float stoppingDistance = 0.0f;  // it stops once the rest of its path is this short
    float radius = 0.5f;
    float height = 2.0f;
    int areaMask = kNavMeshAllAreas;  // the areas it walks on
    bool updateRotation = true;
    ObstacleAvoidance obstacleAvoidance = ObstacleAvoidance::Medium;

    ~NavMeshAgent() override;

    // Puts the agent on the mesh at the point nearest `position` (within the placement search
    // radius), forgetting its path. A disabled agent's object is moved there, so that enabling
    // places it there. False when no mesh is near; the object is moved all the same.
    bool Warp(Vector3 position);
    // Plans a path to the mesh point nearest `target` (within the destination search radius)
    // and walks it; the path is ready by the next navigation update. False, with the old path
    // kept, when the agent is disabled, not on a mesh, or no mesh is near the target.
    bool SetDestination(Vector3 target);
    // The last target given to SetDestination.
    Vector3 destination() const { return destination_; }
    // Stops and forgets the path.
    void ResetPath();

    bool isOnNavMesh() const;
    // A path is planned (complete or up to the reachable point nearest the target), also once
    // the agent has stopped at its end.
    bool hasPath() const;
    bool pathPending() const;
    // Along the path from the agent to its end: 0 without a path, infinity while pending.
    float remainingDistance() const;
    Vector3 velocity() const;
    // Stopped within `stoppingDistance` of its path's end.
    bool hasArrived() const { return arrived_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;
    friend class NavMeshSurface;

    // Joins a surface's crowd at the mesh point nearest `position`; false when none is near.
    bool PlaceAt(Vector3 position, bool reportFailure);
    void Leave();
    // Off the mesh while live: tries again once a mesh is ready.
    void Wait();
    // The surface goes or changes its mesh.
    void Detach();
    // Turns the object toward the way it walks, at `angularSpeed`.
    void TurnAlong(Vector3 velocity, float deltaSeconds);

    Ref<NavMeshSurface> surface_;
    int crowdIndex_ = -1;
    // The position the navigation wrote last; any other position was set from outside.
    Vector3 written_;
    // The crowd's position of the agent when the navigation wrote it last.
    Vector3 crowdPosition_;
    Vector3 destination_;
    Vector3 pathEnd_;
    // Facing along `facedHeading_` with the rotation `facedRotation_`, as turned last: while
    // both hold, turning has nothing to do.
    Vector3 facedHeading_;
    Quaternion facedRotation_;
    bool faced_ = false;
    bool hasDestination_ = false;
    bool arrived_ = false;
    bool waiting_ = false;
    bool failureReported_ = false;
};

}  // namespace ma
