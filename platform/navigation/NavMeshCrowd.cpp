#include "platform/navigation/NavMeshCrowd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "DetourCommon.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshDetour.h"

namespace ma {

namespace {

constexpr int kMaxCorners = 256;
// The most polygons a path may have in the crowd's corridor: the crowd seeks the corners of its
// agents' corridors each step, at a cost that grows with their length.
constexpr int kMaxPath = 256;
// A path longer than kLongPath polygons is walked kStretch at a time; a stretch walked down to
// kShortStretch gets the next polygons. The crowd seeks its agents' next few corners over the
// whole stretch every step: on wide streets four polygons mostly hold them.
constexpr int kLongPath = 10;
constexpr int kStretch = 4;
constexpr int kShortStretch = 2;
// ... and so does an agent this many of its radii from the end of its stretch.
constexpr float kStretchEndReach = 4.0f;

// A plan is kept, its path's end moved over the surface, while the target stays this near the
// point it was made for: a share of the way still to go, at least a small reach. A far agent's
// plan costs the most and a change at its end matters the least; a near agent plans often and
// cheaply.
constexpr float kKeptPlanShare = 0.25f;
constexpr float kKeptPlanReach = 1.0f;
// A moved end must reach its target this nearly (squared, horizontally); else something stands
// between. Corners this near the path's end reach it.
constexpr float kMovedEndTolerance = 1e-4f;

// A lone agent sits out a step only while its next corner, the end of its stretch and the point
// where it stops are farther than it can walk in two steps, with this margin, and beyond the
// reach (in radii) where the crowd slows it for a corner; and while it walks at the velocity it
// steers, within this share of its speed.
constexpr float kLoneWalkMargin = 1.5f;
constexpr float kCornerSlowDownRadii = 2.0f;
constexpr float kSteadyVelocityShare = 0.1f;

// Most groups a crowd steps in; a set of them is a bit mask.
constexpr int kMostStepGroups = 8;
// Frame times add up with rounding: a turn is due this close to its length.
constexpr double kTurnTolerance = 1e-4;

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
        whole_.resize(kMaxPath);
        moved_.init(kMaxPath);
        FilterFor(kNavMeshAllAreas);
        groupCount_ = std::clamp(settings.crowdStepGroups, 1, kMostStepGroups);
        steps_.resize(static_cast<std::size_t>(groupCount_));
        unstepped_.resize(static_cast<std::size_t>(groupCount_));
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

dtCrowdAgentParams NavMeshSurface::Crowd::StepParamsOf(const NavMeshAgent& agent, int index) {
    dtCrowdAgentParams params = ParamsOf(agent);
    const unsigned steps = steps_[static_cast<std::size_t>(GroupOf(index))];
    // An agent back from a step sat out looks for shortcuts at once.
    if ((steps + static_cast<unsigned>(index / groupCount_)) % 2 != 0 && Owed(index) == 0.0f) {
        params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OPTIMIZE_VIS);
    }
    // Avoidance weighs velocities against the agents near; with none near at its last step an
    // agent walks the way it steers (walls are kept off by its path), until one comes near.
    if (crowd->getAgent(index)->nneis == 0) {
        params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
    }
    return params;
}

int NavMeshSurface::Crowd::Add(NavMeshAgent& agent, Vector3 position) {
    const dtCrowdAgentParams params = ParamsOf(agent);
    const int index = crowd->addAgent(navmesh::Raw(position), &params);
    if (index < 0) return -1;
    agents[static_cast<std::size_t>(index)] = &agent;
    Request& request = requests_[static_cast<std::size_t>(index)];
    request.lone = false;
    request.sitsOut = false;
    request.owed = 0.0f;
    ++count;
    usedSlots = std::max(usedSlots, index + 1);
    return index;
}

void NavMeshSurface::Crowd::Remove(int index) {
    DropRequest(index);
    crowd->removeAgent(index);
    agents[static_cast<std::size_t>(index)] = nullptr;
    --count;
    while (usedSlots > 0 && !agents[static_cast<std::size_t>(usedSlots - 1)]) --usedSlots;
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

unsigned NavMeshSurface::Crowd::GatherAndTakeTurns(float deltaSeconds) {
    for (float& unstepped : unstepped_) unstepped += deltaSeconds;
    if (settings.crowdStepSeconds <= 0.0f) return AllGroups();
    sinceTurn_ += deltaSeconds;
    const double turn = static_cast<double>(settings.crowdStepSeconds) / groupCount_;
    const int turns = static_cast<int>(std::floor(sinceTurn_ / turn + kTurnTolerance));
    if (turns <= 0) return 0;
    // A frame as long as a whole step steps every group, and nothing more is owed.
    if (turns >= groupCount_) {
        sinceTurn_ = 0.0;
        return AllGroups();
    }
    sinceTurn_ = std::max(0.0, sinceTurn_ - turns * turn);
    unsigned groups = 0;
    for (int i = 0; i < turns; ++i) {
        groups |= 1u << nextGroup_;
        nextGroup_ = (nextGroup_ + 1) % groupCount_;
    }
    return groups;
}

void NavMeshSurface::Crowd::StandAsideOthers(unsigned groups) {
    for (int index = 0; index < usedSlots; ++index) {
        if (!agents[static_cast<std::size_t>(index)] || (InGroups(index, groups) && !SatOut(index)))
            continue;
        dtCrowdAgent& agent = *crowd->getEditableAgent(index);
        if (agent.state != DT_CROWDAGENT_STATE_WALKING) continue;
        agent.state = DT_CROWDAGENT_STATE_INVALID;
        asideForStep_.push_back(index);
    }
}

void NavMeshSurface::Crowd::StepDone(unsigned groups) {
    for (int i : asideForStep_) {
        crowd->getEditableAgent(i)->state = DT_CROWDAGENT_STATE_WALKING;
        Request& request = requests_[static_cast<std::size_t>(i)];
        if (request.sitsOut && InGroups(i, groups)) {
            request.owed += Unstepped(GroupOf(i));
            ++satOutSteps;
        }
    }
    asideForStep_.clear();
    startedThisTurn_ = 0;
    for (int g = 0; g < groupCount_; ++g) {
        if (((groups >> g) & 1u) == 0) continue;
        ++steps_[static_cast<std::size_t>(g)];
        unstepped_[static_cast<std::size_t>(g)] = 0.0f;
    }
}

void NavMeshSurface::Crowd::MarkLone(int index, bool walking, float stop) {
    Request& request = requests_[static_cast<std::size_t>(index)];
    request.lone = false;
    const dtCrowdAgent& agent = *crowd->getAgent(index);
    if (!walking || settings.crowdStepSeconds <= 0.0f || agent.nneis != 0 ||
        agent.state != DT_CROWDAGENT_STATE_WALKING ||
        agent.targetState != DT_CROWDAGENT_TARGET_VALID || request.waiting || request.following ||
        agent.ncorners == 0 || (agent.cornerFlags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0) {
        return;
    }
    const dtCrowdAgentParams& params = agent.params;
    const float steady = kSteadyVelocityShare * params.maxSpeed;
    if (dtVdist2DSqr(agent.vel, agent.nvel) > steady * steady) return;
    const float walk = params.maxSpeed * 2.0f * settings.crowdStepSeconds * kLoneWalkMargin;
    // The path is never shorter than the way to its next corner.
    const float cornerReach = walk + std::max(params.radius * kCornerSlowDownRadii, stop);
    if (dtVdist2DSqr(agent.npos, agent.cornerVerts) <= cornerReach * cornerReach) return;
    if (request.stretched) {
        const float stretchReach = walk + params.radius * kStretchEndReach;
        if (agent.corridor.getPathCount() <= kShortStretch ||
            dtVdist2DSqr(agent.npos, agent.corridor.getTarget()) <= stretchReach * stretchReach) {
            return;
        }
    }
    request.lone = true;
}

bool NavMeshSurface::Crowd::SitsOut(int index) {
    Request& request = requests_[static_cast<std::size_t>(index)];
    const dtCrowdAgent& agent = *crowd->getAgent(index);
    // Steps every other one: the next is its own again, and so is any after a change of plan.
    request.sitsOut = request.lone && request.owed == 0.0f && !request.waiting &&
                      !request.following && agent.state == DT_CROWDAGENT_STATE_WALKING &&
                      agent.targetState == DT_CROWDAGENT_TARGET_VALID;
    return request.sitsOut;
}

void NavMeshSurface::Crowd::HandOwedTime(int index) {
    Request& request = requests_[static_cast<std::size_t>(index)];
    if (request.owed == 0.0f) return;
    // The crowd moves it by its velocity over its step and then along the surface from where
    // it stood at its last step: the coasting it was shown is taken on.
    dtCrowdAgent& agent = *crowd->getEditableAgent(index);
    dtVmad(agent.npos, agent.npos, agent.vel, request.owed);
    request.owed = 0.0f;
}

bool NavMeshSurface::Crowd::Plan(int index, dtPolyRef ref, const float* position) {
    if (!crowd->requestMoveTarget(index, ref, position)) return false;
    Request& request = requests_[static_cast<std::size_t>(index)];
    dtVcopy(request.planned, position);
    Unstretch(request);
    ++startedThisTurn_;
    return true;
}

bool NavMeshSurface::Crowd::Keeps(const dtCrowdAgent& agent, const float* planned,
                                  const float* position) const {
    const float reach = std::max(kKeptPlanReach, kKeptPlanShare * dtVdist2D(agent.npos, position));
    return dtVdist2DSqr(planned, position) <= reach * reach;
}

bool NavMeshSurface::Crowd::MoveTarget(int index, dtPolyRef ref, const float* position) {
    dtCrowdAgent& agent = *crowd->getEditableAgent(index);
    Request& request = requests_[static_cast<std::size_t>(index)];
    dtPathCorridor& corridor = agent.corridor;
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID ||
        (!request.stretched && corridor.getLastPoly() != agent.targetRef)) {
        return false;
    }
    const int count = WholePath(index);
    moved_.reset(whole_[0], agent.npos);
    moved_.setCorridor(request.stretched ? request.end : corridor.getTarget(), whole_.data(),
                       count);
    if (!moved_.moveTargetPosition(position, mesh.detour().query,
                                   crowd->getFilter(agent.params.queryFilterType)) ||
        moved_.getLastPoly() != ref ||
        dtVdist2DSqr(moved_.getTarget(), position) > kMovedEndTolerance) {
        return false;
    }
    const int walked = corridor.getPathCount();
    const dtPolyRef* path = moved_.getPath();
    if (request.stretched && moved_.getPathCount() > walked &&
        path[walked - 1] == corridor.getLastPoly()) {
        // The end moved beyond the stretch walked now.
        request.rest.assign(path + walked, path + moved_.getPathCount());
        dtVcopy(request.end, moved_.getTarget());
        return true;
    }
    Unstretch(request);
    Walk(index, path, moved_.getPathCount(), moved_.getTarget());
    return true;
}

void NavMeshSurface::Crowd::AfterStep(int index) {
    FollowTarget(index);
    Stretch(index);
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

void NavMeshSurface::Crowd::Unstretch(Request& request) {
    request.stretched = false;
    request.rest.clear();
}

int NavMeshSurface::Crowd::WholePath(int index) {
    const dtPathCorridor& corridor = crowd->getAgent(index)->corridor;
    const Request& request = requests_[static_cast<std::size_t>(index)];
    const int walked = corridor.getPathCount();
    std::copy(corridor.getPath(), corridor.getPath() + walked, whole_.begin());
    const int rest = std::min(static_cast<int>(request.rest.size()), kMaxPath - walked);
    std::copy(request.rest.begin(), request.rest.begin() + rest, whole_.begin() + walked);
    return walked + rest;
}

void NavMeshSurface::Crowd::Walk(int index, const dtPolyRef* path, int count, const float* end) {
    dtCrowdAgent& agent = *crowd->getEditableAgent(index);
    Request& request = requests_[static_cast<std::size_t>(index)];
    if (count <= kStretch) {
        agent.corridor.setCorridor(end, path, count);
        agent.targetRef = path[count - 1];
        dtVcopy(agent.targetPos, end);
        Unstretch(request);
        return;
    }
    float towardEnd[3];
    dtVcopy(towardEnd, end);
    mesh.detour().query->closestPointOnPolyBoundary(path[kStretch - 1], end, towardEnd);
    request.rest.assign(path + kStretch, path + count);
    dtVcopy(request.end, end);
    request.stretched = true;
    agent.corridor.setCorridor(towardEnd, path, kStretch);
    agent.targetRef = path[kStretch - 1];
    dtVcopy(agent.targetPos, towardEnd);
}

void NavMeshSurface::Crowd::Stretch(int index) {
    const dtCrowdAgent& agent = *crowd->getAgent(index);
    Request& request = requests_[static_cast<std::size_t>(index)];
    const dtPathCorridor& corridor = agent.corridor;
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) {
        Unstretch(request);
        return;
    }
    if (request.stretched) {
        // Something else has set the crowd's target: its path holds.
        if (corridor.getLastPoly() != agent.targetRef) {
            Unstretch(request);
            return;
        }
        // The crowd slows an agent near its path's end: the next polygons come before that,
        // also where the stretch ends on a side of a polygon the agent has not yet entered.
        const float nearEnd = agent.params.radius * kStretchEndReach;
        if (corridor.getPathCount() >= kShortStretch &&
            dtVdist2DSqr(agent.npos, corridor.getTarget()) > nearEnd * nearEnd) {
            return;
        }
        const int count = WholePath(index);
        float end[3];
        dtVcopy(end, request.end);
        Walk(index, whole_.data(), count, end);
        return;
    }
    // Only a whole path, reaching the polygon it was planned to.
    if (corridor.getPathCount() <= kLongPath || corridor.getLastPoly() != agent.targetRef) return;
    const int count = WholePath(index);
    float end[3];
    dtVcopy(end, corridor.getTarget());
    Walk(index, whole_.data(), count, end);
}

const NavMeshSurface::Crowd::NearestPoint* NavMeshSurface::Crowd::RememberedDestination(
    Vector3 at, float height, int areaMask) const {
    for (std::size_t i = 0; i < destinationCount_; ++i) {
        const NearestPoint& known = destinations_[i];
        if (known.at == at && known.height == height && known.areaMask == areaMask) return &known;
    }
    return nullptr;
}

void NavMeshSurface::Crowd::RememberDestination(const NearestPoint& found) {
    destinations_[nextDestination_] = found;
    nextDestination_ = (nextDestination_ + 1) % kRememberedDestinations;
    destinationCount_ = std::min(destinationCount_ + 1, kRememberedDestinations);
}

Vector3 NavMeshSurface::Crowd::PathEnd(int index) const {
    const Request& request = requests_[static_cast<std::size_t>(index)];
    return navmesh::FromRaw(request.stretched ? request.end
                                              : crowd->getAgent(index)->corridor.getTarget());
}

void NavMeshSurface::Crowd::DropRequest(int index) {
    Request& request = requests_[static_cast<std::size_t>(index)];
    request.following = false;
    Unstretch(request);
    if (!request.waiting) return;
    request.waiting = false;
    --waitingCount_;
}

float NavMeshSurface::Crowd::RemainingPath(int index, Vector3& end) {
    const dtCrowdAgent& agent = *crowd->getAgent(index);
    end = PathEnd(index);
    // The corners the crowd found at its last step reach the end on the last stretch, unless
    // the end has moved since; otherwise the whole rest.
    float corners[kMaxCorners * 3];
    int cornerCount = agent.ncorners;
    const float* points = agent.cornerVerts;
    const bool reachesEnd =
        cornerCount > 0 && (agent.cornerFlags[cornerCount - 1] & DT_STRAIGHTPATH_END) != 0 &&
        dtVdist2DSqr(points + (cornerCount - 1) * 3, navmesh::Raw(end)) <= kMovedEndTolerance;
    if (!reachesEnd) {
        cornerCount = 0;
        const int count = WholePath(index);
        if (dtStatusFailed(mesh.detour().query->findStraightPath(
                agent.npos, navmesh::Raw(end), whole_.data(), count, corners, nullptr, nullptr,
                &cornerCount, kMaxCorners))) {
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
