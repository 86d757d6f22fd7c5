/*
 * Joins a scene object to the crowd of its scene's surface, passes its destinations on as move
 * requests and answers questions about its path from the crowd's own state. While in the crowd it
 * holds a surface and a slot index, which PlaceAt sets and Leave clears together. An enabled agent
 * that finds no place registers with the navigation as waiting, and a successful PlaceAt ends
 * that. The destination and arrival flags are kept apart from the slot, so leaving the crowd
 * doesn't by itself forget a destination.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <cstdio>
#include <limits>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshCrowd.h"
#include "platform/navigation/NavMeshDetour.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"

namespace ma {

namespace {

// Gives text such as (1.00, 2.50, -3.25). snprintf cuts at the buffer's size, so huge coordinates
// still end in a terminated text.
std::string PointText(Vector3 p) {
    char text[96];
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    return text;
}

// Below this horizontal speed an agent keeps its heading.
constexpr float kTurningSpeed = 0.05f;
// Headings this near in direction (the cosine of the angle between) are one.
constexpr float kSameHeading = 1.0f - 1e-6f;

// The first, narrow box searched for the mesh point nearest a point. Scanning the whole reach
// of a destination (tens of units wide) costs many times more.
constexpr float kNearReach = 4.0f;

// The mesh point nearest `at` among the polygons within `across` horizontally and `height` +
// `reach` vertically.
bool NearestIn(const NavMesh& mesh, Vector3 at, float across, float reach, float height,
               const dtQueryFilter& filter, dtPolyRef& ref, Vector3& point) {
    // These are half sizes. The vertical one uses the full reach even when `across` is narrow, so
    // a narrow search still covers the whole height.
    const float extents[3] = {across, height + reach, across};
    float nearest[3];
    ref = 0;
    // Detour succeeds with a zero reference when the box holds no polygon; `point` is then left as
    // it was.
    if (dtStatusFailed(mesh.detour().query->findNearestPoly(navmesh::Raw(at), extents, &filter,
                                                            &ref, nearest)) ||
        ref == 0) {
        return false;
    }
    point = navmesh::FromRaw(nearest);
    return true;
}

// The mesh point nearest `at` within `reach` horizontally (and the agent's height more
// vertically), on the areas of `areaMask`. Every polygon beyond a box's width lies farther than
// that width, so a point found no farther than the width of the box searched is the nearest of
// the whole reach; otherwise the box as wide as that point is far holds the nearest.
bool Nearest(const NavMesh& mesh, Vector3 at, float reach, float height, int areaMask,
             dtPolyRef& ref, Vector3& point) {
    const dtQueryFilter filter = navmesh::FilterFor(areaMask);
    // With a reach of 25, a point found 3 away is final, and one found 6 away leads to a second
    // search 6 wide. Nothing found, or a point at 25 or more, falls through to the full box.
    if (reach > kNearReach && NearestIn(mesh, at, kNearReach, reach, height, filter, ref, point)) {
        const float distance = Vector3::Distance(at, point);
        if (distance <= kNearReach) return true;
        if (distance < reach)
            return NearestIn(mesh, at, distance, reach, height, filter, ref, point);
    }
    return NearestIn(mesh, at, reach, reach, height, filter, ref, point);
}

// The crowd's view of one agent, or nullptr when it is on no mesh.
const dtCrowdAgent* CrowdAgent(const Ref<NavMeshSurface>& surface, int index) {
    // getAgent returns a slot whether or not an agent uses it, so this relies on Leave resetting
    // the index to -1; a stale index could show another agent's state.
    NavMeshSurface* s = surface.get();
    if (!s || index < 0 || !s->crowd()) return nullptr;
    return s->crowd()->crowd->getAgent(index);
}

}  // namespace

NavMeshAgent::~NavMeshAgent() {
    // The crowd keeps a plain pointer to the agent, which must be gone before the agent is.
    Leave();
}

void NavMeshAgent::OnEnable() {
    ExpectConfigured();
    // Cleared before placing, so that each enabling can log one failure.
    failureReported_ = false;
    if (!PlaceAt(transform().position(), true)) Wait();
}

void NavMeshAgent::Wait() {
    // `waiting_` mirrors the entry in the navigation's list; testing it keeps an agent from being
    // entered twice.
    if (waiting_ || !isActiveAndEnabled()) return;
    waiting_ = true;
    engine().navigation().AddWaiting(*this);
}

void NavMeshAgent::Detach() {
    // Unlike OnDisable this keeps the destination flags; only the slot is given up.
    Leave();
    Wait();
}

void NavMeshAgent::OnDisable() {
    if (waiting_) {
        waiting_ = false;
        engine().navigation().RemoveWaiting(*this);
    }
    Leave();
    hasDestination_ = false;
    arrived_ = false;
}

// Takes a slot without giving up an old one, so the agent must not be in a crowd when this is
// called. On failure the object stays where it is and the agent keeps its waiting state. A scene
// without a surface fails silently, even with `reportFailure`.
bool NavMeshAgent::PlaceAt(Vector3 position, bool reportFailure) {
    NavMeshSurface* surface = engine().navigation().SurfaceFor(object().scene());
    if (!surface) return false;
    const NavMesh& mesh = *surface->navMesh();
    dtPolyRef ref = 0;
    Vector3 onMesh;
    if (!Nearest(mesh, position, mesh.settings().placementSearchRadius, height, areaMask, ref,
                 onMesh)) {
        // Both failures share one flag, so after either is logged the other stays quiet too until
        // the next enabling.
        if (reportFailure && !failureReported_) {
            failureReported_ = true;
            engine().log().Warning(object().name() + ": no navigation mesh near " +
                                   PointText(position) + "; the agent waits off the mesh");
        }
        return false;
    }
    const int index = surface->crowd()->Add(*this, onMesh);
    // A negative index means the crowd has no free slot.
    if (index < 0) {
        if (reportFailure && !failureReported_) {
            failureReported_ = true;
            engine().log().Error(object().name() + ": the navigation mesh of " +
                                 surface->object().name() + " already carries its " +
                                 std::to_string(surface->settings.maxAgents) + " agents");
        }
        return false;
    }
    surface_ = surface;
    crowdIndex_ = index;
    transform().SetPosition(onMesh);
    // Read back from the transform, so that later comparisons use exactly the value it returns;
    // the crowd's own point is kept separately.
    written_ = transform().position();
    crowdPosition_ = onMesh;
    if (waiting_) {
        waiting_ = false;
        engine().navigation().RemoveWaiting(*this);
    }
    return true;
}

// May be called repeatedly: after the first call the index is -1 and nothing more is removed. The
// surface or its crowd may be gone already, and then only the fields are cleared.
void NavMeshAgent::Leave() {
    if (NavMeshSurface* surface = surface_.get(); surface && crowdIndex_ >= 0 && surface->crowd()) {
        surface->crowd()->Remove(crowdIndex_);
    }
    surface_ = nullptr;
    crowdIndex_ = -1;
}

void NavMeshAgent::TurnAlong(Vector3 velocity, float deltaSeconds) {
    Vector3 heading{velocity.x, 0.0f, velocity.z};
    const float speed = heading.magnitude();
    // Also keeps the division below away from zero.
    if (speed < kTurningSpeed) return;
    heading = heading / speed;
    Transform& own = transform();
    const Quaternion now = own.rotation();
    // All three must hold: a rotation set from outside or a new walking direction makes the agent
    // turn again.
    if (faced_ && now == facedRotation_ && Vector3::Dot(heading, facedHeading_) > kSameHeading)
        return;
    const Quaternion look = Quaternion::LookRotation(heading);
    // At 120 degrees per second, a frame of 0.02 seconds turns it by at most 2.4 degrees.
    const Quaternion turned = Quaternion::RotateTowards(now, look, angularSpeed * deltaSeconds);
    own.SetRotation(turned);
    faced_ = turned == look;
    if (faced_) {
        facedHeading_ = heading;
        // Read back from the transform because the test above compares with what the transform
        // returns.
        facedRotation_ = own.rotation();
    }
}

bool NavMeshAgent::Warp(Vector3 position) {
    hasDestination_ = false;
    arrived_ = false;
    // A disabled agent joins no crowd: its object moves to the exact position given, and the
    // search only tells whether a mesh is near. OnEnable does the placing later.
    if (!isActiveAndEnabled()) {
        transform().SetPosition(position);
        const NavMeshSurface* surface = engine().navigation().SurfaceFor(object().scene());
        if (!surface) return false;
        const NavMesh& mesh = *surface->navMesh();
        dtPolyRef ref = 0;
        Vector3 onMesh;
        return Nearest(mesh, position, mesh.settings().placementSearchRadius, height, areaMask, ref,
                       onMesh);
    }
    // Giving up the old slot first lets the agent move within a full crowd and keeps it from
    // holding two.
    Leave();
    if (PlaceAt(position, false)) return true;
    // PlaceAt moves the object only on success, so a failed warp moves it here.
    transform().SetPosition(position);
    Wait();
    return false;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) return false;
    if (!isOnNavMesh()) {
        // Clears a surface or index left from a crowd that is gone, as PlaceAt expects.
        Leave();
        if (!PlaceAt(transform().position(), true)) return false;
    }
    NavMeshSurface::Crowd& crowd = *surface_->crowd();
    // Starts as the key of the search, with no polygon yet; Nearest fills in the rest, so the same
    // record can be remembered.
    NavMeshSurface::Crowd::NearestPoint found{target, height, areaMask, 0, Vector3{}};
    // Agents sent to exactly the same target with equal height and areas share one search.
    if (const auto* known = crowd.RememberedDestination(target, height, areaMask)) {
        found = *known;
    } else if (Nearest(crowd.mesh, target, crowd.mesh.settings().destinationSearchRadius, height,
                       areaMask, found.ref, found.point)) {
        // Only successes are remembered; a target with no mesh near is searched for again each
        // time.
        crowd.RememberDestination(found);
    } else {
        return false;
    }
    if (!crowd.RequestMove(crowdIndex_, found.ref, navmesh::Raw(found.point))) return false;
    // The fields change only after the crowd has accepted the request, so a refusal keeps the old
    // destination. The target is stored as given, not as its point on the mesh.
    destination_ = target;
    hasDestination_ = true;
    arrived_ = false;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    arrived_ = false;
    if (crowdIndex_ < 0 || !surface_) return;
    // Dropped first, since a request still waiting or following would otherwise start a new plan
    // in a later step.
    surface_->crowd()->DropRequest(crowdIndex_);
    dtCrowd& crowd = *surface_->crowd()->crowd;
    crowd.resetMoveTarget(crowdIndex_);
    const float still[3] = {0.0f, 0.0f, 0.0f};
    // Asking for zero velocity replaces the target with an order to stand still.
    crowd.requestMoveVelocity(crowdIndex_, still);
}

bool NavMeshAgent::isOnNavMesh() const {
    return CrowdAgent(surface_, crowdIndex_) != nullptr;
}

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* agent = CrowdAgent(surface_, crowdIndex_);
    if (!agent || !hasDestination_) return false;
    // An agent that has arrived still has its path, whatever target state the crowd now shows.
    if (arrived_) return true;
    // While a request waits for its turn, the crowd's target state still describes the previous
    // plan.
    return !surface_->crowd()->IsWaiting(crowdIndex_) &&
           agent->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* agent = CrowdAgent(surface_, crowdIndex_);
    if (!agent || !hasDestination_ || arrived_) return false;
    return surface_->crowd()->IsWaiting(crowdIndex_) ||
           agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavMeshAgent::remainingDistance() const {
    const dtCrowdAgent* agent = CrowdAgent(surface_, crowdIndex_);
    if (!agent || !hasDestination_) return 0.0f;
    // After arrival this is the straight distance to the stored end of the path, with no search.
    // It comes before the pending test because pathPending is false once arrived.
    if (arrived_) return Vector3::Distance(navmesh::FromRaw(agent->npos), pathEnd_);
    if (pathPending()) return std::numeric_limits<float>::infinity();
    // Neither pending nor valid, for example a failed plan: there is no path to measure.
    if (agent->targetState != DT_CROWDAGENT_TARGET_VALID) return 0.0f;
    Vector3 end;
    return surface_->crowd()->RemainingPath(crowdIndex_, end);
}

Vector3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* agent = CrowdAgent(surface_, crowdIndex_);
    return agent ? navmesh::FromRaw(agent->vel) : Vector3::zero();
}

}  // namespace ma
