/*
 * Keeps a navigation mesh and the crowd that walks on it, and carries the crowd's results over to
 * the agents' transforms. Each frame first takes in agents moved from outside, then steps the
 * groups whose turn has come and coasts the others along their last velocity. Two positions per
 * agent tie this together: `crowdPosition_`, where the crowd last left it, and `written_`, what
 * its transform read after the surface last set it. Agents are let go before the crowd they are
 * indexed in is destroyed.
 */
#include "platform/navigation/NavMeshSurface.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshCrowd.h"
#include "platform/navigation/NavMeshDetour.h"
#include "platform/navigation/Navigation.h"

namespace ma {

namespace {

// Frame times add up with rounding: groups whose gathered times are this close (relatively)
// step together.
constexpr float kStepTolerance = 1e-4f;

}  // namespace

NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface() {
    if (!crowd_) return;
    for (const Ref<NavMeshAgent>& agent : crowd_->agents) {
        if (agent) agent->Leave();
    }
}

bool NavMeshSurface::Build(const NavMeshSource& source) {
    // Agents detach while their crowd still exists, and the crowd goes before the mesh it refers
    // to. A failed build therefore leaves the surface with neither, not with the previous mesh.
    DetachAgents();
    crowd_.reset();
    mesh_.reset();
    std::string error;
    mesh_ = NavMesh::Build(source, settings, error);
    if (mesh_) {
        crowd_ = std::make_unique<Crowd>(*mesh_, settings);
        // The wrapper can exist without a library crowd inside. Dropping the mesh as well leads
        // into the shared failure path below.
        if (!crowd_->crowd) {
            error = "the crowd of " + std::to_string(settings.maxAgents) +
                    " agents could not be set up";
            crowd_.reset();
            mesh_.reset();
        }
    }
    if (!mesh_) {
        engine().log().Error("Navigation mesh of " + object().name() + " not built: " + error);
        return false;
    }
    // A mesh built while the surface is disabled is announced later, by OnEnable.
    if (registered_) engine().navigation().MeshReady();
    return true;
}

int NavMeshSurface::agentCount() const {
    return crowd_ ? crowd_->count : 0;
}

long NavMeshSurface::satOutSteps() const {
    return crowd_ ? crowd_->satOutSteps : 0;
}

void NavMeshSurface::OnEnable() {
    registered_ = true;
    engine().navigation().AddSurface(*this);
    if (mesh_) engine().navigation().MeshReady();
}

void NavMeshSurface::OnDisable() {
    registered_ = false;
    engine().navigation().RemoveSurface(*this);
    DetachAgents();
}

void NavMeshSurface::DetachAgents() {
    if (!crowd_) return;
    for (std::size_t i = 0; i < crowd_->agents.size(); ++i) {
        if (NavMeshAgent* agent = crowd_->agents[i].get()) agent->Detach();
    }
}

void NavMeshSurface::Update(float deltaSeconds) {
    // A frame without game time does nothing; outside moves are then picked up by the next frame
    // that has some.
    if (!crowd_ || crowd_->count == 0 || deltaSeconds <= 0.0f) return;
    TakeOutsideMoves();
    const unsigned due = crowd_->GatherAndTakeTurns(deltaSeconds);
    // Groups due with the same time gathered step together.
    for (unsigned left = due; left != 0;) {
        int first = 0;
        while (((left >> first) & 1u) == 0) ++first;
        const float seconds = crowd_->Unstepped(first);
        unsigned together = 0;
        for (int g = first; g < crowd_->groupCount(); ++g) {
            // With 0.04 s gathered by the first group the tolerance is 0.000004 s, so a group at
            // 0.040002 s joins it and one at 0.05 s gets a step of its own. The first group
            // matches itself, so `left` shrinks each round and the loop ends.
            if (((left >> g) & 1u) != 0 &&
                std::abs(crowd_->Unstepped(g) - seconds) <= kStepTolerance * seconds) {
                together |= 1u << g;
            }
        }
        Step(together, seconds, deltaSeconds);
        left &= ~together;
    }
    if (due != crowd_->AllGroups()) Coast(crowd_->AllGroups() & ~due, deltaSeconds);
}

void NavMeshSurface::TakeOutsideMoves() {
    const int slots = crowd_->usedSlots;
    for (int i = 0; i < slots; ++i) {
        NavMeshAgent* agent = crowd_->agents[static_cast<std::size_t>(i)].get();
        if (!agent) continue;
        const Vector3 position = agent->transform().position();
        // More than 0.0001 units away from what the surface wrote counts as an outside move.
        if ((position - agent->written_).sqrMagnitude() > 1e-8f) {
            // Read before the agent leaves the crowd; the destination is then asked for again, so
            // the path starts from the new place.
            const bool hadDestination = agent->hasDestination_ && !agent->arrived_;
            const Vector3 destination = agent->destination_;
            agent->Leave();
            if (!agent->PlaceAt(position, true)) {
                agent->Wait();
            } else if (hadDestination) {
                agent->SetDestination(destination);
            }
        }
    }
}

void NavMeshSurface::Step(unsigned groups, float stepSeconds, float deltaSeconds) {
    dtCrowd& crowd = *crowd_->crowd;
    const int slots = crowd_->usedSlots;
    // Settings may have changed: the crowd takes them for its step.
    for (int i = 0; i < slots; ++i) {
        NavMeshAgent* agent = crowd_->agents[static_cast<std::size_t>(i)].get();
        // SitsOut settles the matter for this step, so it is asked once, and only for agents of
        // the stepping groups; the loop after the update reads the answer through SatOut.
        if (agent && crowd_->InGroups(i, groups) && !crowd_->SitsOut(i)) {
            const dtCrowdAgentParams params = crowd_->StepParamsOf(*agent, i);
            crowd.updateAgentParameters(i, &params);
            crowd_->HandOwedTime(i);
        }
    }
    crowd_->StartWaitingRequests();
    crowd_->StandAsideOthers(groups);
    // The crowd advances by the time its groups gathered, while turning below uses the frame's
    // time, because agents turn on coasting frames too.
    crowd.update(stepSeconds, nullptr);
    crowd_->StepDone(groups);
    for (int i = 0; i < slots; ++i) {
        NavMeshAgent* agent = crowd_->agents[static_cast<std::size_t>(i)].get();
        if (!agent || !crowd_->InGroups(i, groups)) continue;
        if (crowd_->SatOut(i)) {
            CoastAgent(i, *agent, crowd_->Owed(i), deltaSeconds);
            continue;
        }
        crowd_->AfterStep(i);
        const dtCrowdAgent& state = *crowd.getAgent(i);
        // A standing agent leaves its object untouched: its body may rest.
        const Vector3 now = navmesh::FromRaw(state.npos);
        if (now != agent->crowdPosition_) {
            agent->crowdPosition_ = now;
            agent->transform().SetPosition(now);
            agent->written_ = agent->transform().position();
        }
        if (agent->updateRotation) agent->TurnAlong(navmesh::FromRaw(state.vel), deltaSeconds);
        const float stop = std::max(agent->stoppingDistance, 0.01f);
        // Arrives comes last because it stops the agent when it succeeds: it may run only once a
        // path is ready and no newer request waits.
        const bool walking = agent->hasDestination_ && !agent->arrived_ && !crowd_->IsWaiting(i) &&
                             state.targetState == DT_CROWDAGENT_TARGET_VALID &&
                             !Arrives(i, *agent, stop);
        crowd_->MarkLone(i, walking, stop);
    }
}

// Tests the straight distance, then the path: with `stop` 0.5, an end 0.4 away behind a wall but 3
// along the path is no arrival. On success a zero velocity replaces the crowd's move target, so
// the agent no longer heads for the path's end.
bool NavMeshSurface::Arrives(int index, NavMeshAgent& agent, float stop) {
    // The path is never shorter than the straight line: most frames need no more.
    const Vector3 end = crowd_->PathEnd(index);
    if (Vector3::Distance(agent.written_, end) > stop) return false;
    Vector3 pathEnd;
    if (crowd_->RemainingPath(index, pathEnd) > stop) return false;
    const float still[3] = {0.0f, 0.0f, 0.0f};
    crowd_->crowd->requestMoveVelocity(index, still);
    agent.arrived_ = true;
    agent.pathEnd_ = pathEnd;
    return true;
}

void NavMeshSurface::Coast(unsigned groups, float deltaSeconds) {
    const int slots = crowd_->usedSlots;
    for (int i = 0; i < slots; ++i) {
        NavMeshAgent* agent = crowd_->agents[static_cast<std::size_t>(i)].get();
        if (!agent || !agent->hasDestination_ || agent->arrived_ || !crowd_->InGroups(i, groups))
            continue;
        // An agent that sat out a 0.04 s step and whose group has since gathered 0.02 s is shown
        // 0.06 s ahead of its crowd position.
        CoastAgent(i, *agent, crowd_->Unstepped(crowd_->GroupOf(i)) + crowd_->Owed(i),
                   deltaSeconds);
    }
}

void NavMeshSurface::CoastAgent(int index, NavMeshAgent& agent, float unstepped,
                                float deltaSeconds) {
    const Vector3 velocity = navmesh::FromRaw(crowd_->crowd->getAgent(index)->vel);
    if (velocity == Vector3::zero()) return;
    // Measured from the crowd's position, which stays unchanged, so coasting frames do not add up:
    // at speed 2, times of 0.02 and 0.04 s give offsets of 0.04 and 0.08. Updating `written_`
    // keeps the next frame from taking this for an outside move.
    agent.transform().SetPosition(agent.crowdPosition_ + velocity * unstepped);
    agent.written_ = agent.transform().position();
    if (agent.updateRotation) agent.TurnAlong(velocity, deltaSeconds);
}

}  // namespace ma
