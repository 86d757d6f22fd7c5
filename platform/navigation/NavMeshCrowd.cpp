#include "platform/navigation/NavMeshCrowd.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "DetourCommon.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshDetour.h"

namespace ma {

namespace {

constexpr int kMaxCorners = 256;

// A plan is kept, its path's end moved over the surface, while the target stays this near the
// point it was made for: a share of the way still to go, at least a small reach. A far agent's
// plan costs the most and a change at its end matters the least; a near agent plans often and
// cheaply.
constexpr float kKeptPlanShare = 0.25f;
constexpr float kKeptPlanReach = 1.0f;
// A moved end must reach its target this nearly (squared, horizontally); else something stands
// between.
constexpr float kMovedEndTolerance = 1e-4f;

bool PlanUnderWay(const dtCrowdAgent& agent) {
    return agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// The library's sampling patterns, from cheap to careful; None turns avoidance off.
void SetAvoidanceQualities(dtCrowd& crowd) {
    struct Pattern {
        unsigned char divs, rings, depth;
    };
    const Pattern patterns[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        dtObstacleAvoidanceParams params;
        std::memcpy(&params, crowd.getObstacleAvoidanceParams(0), sizeof(params));
        params.velBias = 0.5f;
        params.adaptiveDivs = patterns[i].divs;
        params.adaptiveRings = patterns[i].rings;
        params.adaptiveDepth = patterns[i].depth;
        crowd.setObstacleAvoidanceParams(i, &params);
    }
}

}  // namespace

NavMeshSurface::Crowd::Crowd(const NavMesh& navMesh, const NavMeshBuildSettings& surfaceSettings)
    : mesh(navMesh), settings(surfaceSettings), crowd(dtAllocCrowd()) {
    const int maxAgents = settings.maxAgents;
    if (crowd && crowd->init(maxAgents, settings.maxAgentRadius, navMesh.detour().mesh)) {
        SetAvoidanceQualities(*crowd);
        agents.resize(static_cast<std::size_t>(maxAgents));
        requests_.resize(static_cast<std::size_t>(maxAgents));
        FilterFor(kNavMeshAllAreas);
    } else {
        dtFreeCrowd(crowd);
        crowd = nullptr;
    }
}

NavMeshSurface::Crowd::~Crowd() {
    dtFreeCrowd(crowd);
}

int NavMeshSurface::Crowd::FilterFor(int areaMask) {
    for (int i = 0; i < maskCount_; ++i) {
        if (masks_[i] == areaMask) return i;
    }
    // More distinct masks than the crowd has filters share the first (every area).
    if (maskCount_ == DT_CROWD_MAX_QUERY_FILTER_TYPE) return 0;
    masks_[maskCount_] = areaMask;
    *crowd->getEditableFilter(maskCount_) = navmesh::FilterFor(areaMask);
    return maskCount_++;
}

dtCrowdAgentParams NavMeshSurface::Crowd::ParamsOf(const NavMeshAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    params.collisionQueryRange = agent.radius * 12.0f;
    params.pathOptimizationRange = agent.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (agent.obstacleAvoidance != ObstacleAvoidance::None) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.obstacleAvoidanceType =
            static_cast<unsigned char>(static_cast<int>(agent.obstacleAvoidance) - 1);
    }
    params.queryFilterType = static_cast<unsigned char>(FilterFor(agent.areaMask));
    return params;
}

int NavMeshSurface::Crowd::Add(NavMeshAgent& agent, Vector3 position) {
    const dtCrowdAgentParams params = ParamsOf(agent);
    const int index = crowd->addAgent(navmesh::Raw(position), &params);
    if (index < 0) return -1;
    agents[static_cast<std::size_t>(index)] = &agent;
    ++count;
    return index;
}

void NavMeshSurface::Crowd::Remove(int index) {
    DropRequest(index);
    crowd->removeAgent(index);
    agents[static_cast<std::size_t>(index)] = nullptr;
    --count;
}

bool NavMeshSurface::Crowd::RequestMove(int index, dtPolyRef ref, const float* position) {
    if (ref == 0) return false;
    Request& request = requests_[static_cast<std::size_t>(index)];
    const dtCrowdAgent& agent = *crowd->getAgent(index);
    if (!request.waiting && Keeps(agent, request.planned, position)) {
        if (PlanUnderWay(agent)) {
            request.ref = ref;
            dtVcopy(request.position, position);
            request.following = true;
            return true;
        }
        if (MoveTarget(index, ref, position)) return true;
    }
    request.following = false;
    if (!request.waiting && waitingCount_ == 0 && ShareLeft()) return Plan(index, ref, position);
    // A request waiting already keeps its place and takes the new target.
    request.ref = ref;
    dtVcopy(request.position, position);
    if (!request.waiting) {
        request.waiting = true;
        waiting_.push_back(index);
        ++waitingCount_;
    }
    return true;
}

void NavMeshSurface::Crowd::StartWaitingRequests() {
    while (!waiting_.empty() && ShareLeft()) {
        const int index = waiting_.front();
        waiting_.pop_front();
        Request& request = requests_[static_cast<std::size_t>(index)];
        if (!request.waiting) continue;
        request.waiting = false;
        --waitingCount_;
        Plan(index, request.ref, request.position);
    }
}

bool NavMeshSurface::Crowd::Plan(int index, dtPolyRef ref, const float* position) {
    if (!crowd->requestMoveTarget(index, ref, position)) return false;
    dtVcopy(requests_[static_cast<std::size_t>(index)].planned, position);
    ++startedThisStep_;
    return true;
}

bool NavMeshSurface::Crowd::Keeps(const dtCrowdAgent& agent, const float* planned,
                                  const float* position) const {
    const float reach =
        std::max(kKeptPlanReach, kKeptPlanShare * dtVdist2D(agent.npos, position));
    return dtVdist2DSqr(planned, position) <= reach * reach;
}

bool NavMeshSurface::Crowd::MoveTarget(int index, dtPolyRef ref, const float* position) {
    dtCrowdAgent& agent = *crowd->getEditableAgent(index);
    dtPathCorridor& corridor = agent.corridor;
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID || corridor.getLastPoly() != agent.targetRef)
        return false;
    if (!corridor.moveTargetPosition(position, mesh.detour().query,
                                     crowd->getFilter(agent.params.queryFilterType)) ||
        corridor.getLastPoly() != ref ||
        dtVdist2DSqr(corridor.getTarget(), position) > kMovedEndTolerance) {
        return false;
    }
    agent.targetRef = ref;
    dtVcopy(agent.targetPos, corridor.getTarget());
    return true;
}

void NavMeshSurface::Crowd::FollowTarget(int index) {
    Request& request = requests_[static_cast<std::size_t>(index)];
    if (!request.following) return;
    const dtCrowdAgent& agent = *crowd->getAgent(index);
    if (PlanUnderWay(agent)) return;
    request.following = false;
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) return;
    const float target[3] = {request.position[0], request.position[1], request.position[2]};
    RequestMove(index, request.ref, target);
}

void NavMeshSurface::Crowd::DropRequest(int index) {
    Request& request = requests_[static_cast<std::size_t>(index)];
    request.following = false;
    if (!request.waiting) return;
    request.waiting = false;
    --waitingCount_;
}

float NavMeshSurface::Crowd::RemainingPath(int index, Vector3& end) const {
    const dtCrowdAgent& agent = *crowd->getAgent(index);
    end = navmesh::FromRaw(agent.corridor.getTarget());
    // The corners the crowd keeps reach the end on the last stretch; otherwise the whole rest.
    float corners[kMaxCorners * 3];
    int cornerCount = agent.ncorners;
    const float* points = agent.cornerVerts;
    const bool reachesEnd =
        cornerCount > 0 && (agent.cornerFlags[cornerCount - 1] & DT_STRAIGHTPATH_END) != 0;
    if (!reachesEnd) {
        cornerCount = 0;
        if (dtStatusFailed(mesh.detour().query->findStraightPath(
                agent.npos, agent.corridor.getTarget(), agent.corridor.getPath(),
                agent.corridor.getPathCount(), corners, nullptr, nullptr, &cornerCount,
                kMaxCorners))) {
            return std::numeric_limits<float>::infinity();
        }
        points = corners;
    }
    float length = 0.0f;
    Vector3 from = navmesh::FromRaw(agent.npos);
    for (int i = 0; i < cornerCount; ++i) {
        const Vector3 corner = navmesh::FromRaw(points + i * 3);
        length += Vector3::Distance(from, corner);
        from = corner;
    }
    return length;
}

}  // namespace ma
