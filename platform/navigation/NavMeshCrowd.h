#pragma once

// The library's crowd behind a NavMeshSurface. Included only by this folder's sources.

#include <vector>

#include "DetourCrowd.h"
#include "platform/Object.h"
#include "platform/Vector3.h"
#include "platform/navigation/NavMeshSurface.h"

namespace ma {

class NavMesh;

struct NavMeshSurface::Crowd {
    Crowd(const NavMesh& mesh, int maxAgents, float maxAgentRadius);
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
    // The length of the rest of the agent's path; `end` receives the path's end.
    float RemainingPath(int index, Vector3& end) const;

    const NavMesh& mesh;
    dtCrowd* crowd = nullptr;
    // The agent at each crowd index, or a missing handle where none is.
    std::vector<Ref<NavMeshAgent>> agents;
    int count = 0;

private:
    int masks_[DT_CROWD_MAX_QUERY_FILTER_TYPE] = {};
    int maskCount_ = 0;
};

}  // namespace ma
