#pragma once

// The library's crowd behind a NavMeshSurface. Included only by this folder's sources.

#include <deque>
#include <vector>

#include "DetourCrowd.h"
#include "platform/Object.h"
#include "platform/Vector3.h"
#include "platform/navigation/NavMeshSurface.h"

namespace ma {

class NavMesh;

struct NavMeshSurface::Crowd {
    // For the agents and settings of the surface that owns it.
    Crowd(const NavMesh& mesh, const NavMeshBuildSettings& settings);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // The crowd index of a new agent at `position` (on the mesh), or -1 when the crowd is full.
    int Add(NavMeshAgent& agent, Vector3 position);
    void Remove(int index);
    // The agent's settings as the crowd takes them.
    dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent);
    // The filter of the crowd that lets through the areas of `areaMask`.
    int FilterFor(int areaMask);
    // Sends the agent toward `position` in polygon `ref`. A plan is kept while `position` stays
    // near the point it was made for (near for how far the agent still has to go): a path ready
    // has its end moved over the surface to `position`, a plan under way gets its end moved once
    // it is ready. Otherwise a new path is planned: past the settings' share of new plans for the
    // crowd's next step, and behind every request already waiting, the request waits for a later
    // step. False when the crowd refuses it.
    bool RequestMove(int index, dtPolyRef ref, const float* position);
    // After a step of the crowd: a plan that has become ready takes the agent's latest target.
    void FollowTarget(int index);
    // Hands waiting requests to the crowd, oldest first, up to the step's share; then the next
    // step's share begins.
    void StartWaitingRequests();
    void StepDone() { startedThisStep_ = 0; }
    // Forgets the agent's waiting request, if it has one.
    void DropRequest(int index);
    bool IsWaiting(int index) const { return requests_[static_cast<std::size_t>(index)].waiting; }
    // The length of the rest of the agent's path; `end` receives the path's end.
    float RemainingPath(int index, Vector3& end) const;

    const NavMesh& mesh;
    const NavMeshBuildSettings& settings;
    dtCrowd* crowd = nullptr;
    // The agent at each crowd index, or a missing handle where none is.
    std::vector<Ref<NavMeshAgent>> agents;
    int count = 0;

private:
    struct Request {
        // The target of the request that waits, or that the plan under way is to end at.
        dtPolyRef ref = 0;
        float position[3] = {};
        bool waiting = false;
        bool following = false;
        // The target the agent's plan was made for.
        float planned[3] = {};
    };
    // The plan for `planned` may serve a target at `position`.
    bool Keeps(const dtCrowdAgent& agent, const float* planned, const float* position) const;
    // Moves the end of the agent's whole path to `position` in polygon `ref` over the surface;
    // false when it has no whole path or the way there is not open.
    bool MoveTarget(int index, dtPolyRef ref, const float* position);
    // Hands a new plan to the crowd.
    bool Plan(int index, dtPolyRef ref, const float* position);
    bool ShareLeft() const {
        return settings.pathRequestsPerStep <= 0 || startedThisStep_ < settings.pathRequestsPerStep;
    }

    // Per crowd index, and the indices in the order they began to wait (an index whose request
    // was dropped may stay in the queue; it is skipped).
    std::vector<Request> requests_;
    std::deque<int> waiting_;
    int waitingCount_ = 0;
    int startedThisStep_ = 0;
    int masks_[DT_CROWD_MAX_QUERY_FILTER_TYPE] = {};
    int maskCount_ = 0;
};

}  // namespace ma
