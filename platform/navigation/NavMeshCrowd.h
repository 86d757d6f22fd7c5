#pragma once

// The library's crowd behind a NavMeshSurface. Included only by this folder's sources.

#include <deque>
#include <vector>

#include "DetourCrowd.h"
#include "DetourPathCorridor.h"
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
    // The same for the crowd's next step of the agent at `index`: each agent looks for shortcuts
    // along its path every other step of its group, half the group in each, and steers around
    // other agents only while one was near at its last step.
    dtCrowdAgentParams StepParamsOf(const NavMeshAgent& agent, int index);
    // The filter of the crowd that lets through the areas of `areaMask`.
    int FilterFor(int areaMask);
    // Sends the agent toward `position` in polygon `ref`. A plan is kept while `position` stays
    // near the point it was made for (near for how far the agent still has to go): a path ready
    // has its end moved over the surface to `position`, a plan under way gets its end moved once
    // it is ready. Otherwise a new path is planned: past the settings' share of new plans for the
    // crowd's next step, and behind every request already waiting, the request waits for a later
    // step. False when the crowd refuses it.
    bool RequestMove(int index, dtPolyRef ref, const float* position);
    // After a step of the crowd: a plan that has become ready takes the agent's latest target,
    // and the crowd walks a long path a stretch at a time (its corners are sought on the
    // stretch ahead only).
    void AfterStep(int index);
    // Hands waiting requests to the crowd, oldest first, up to the turn's share; then the next
    // turn's share begins.
    void StartWaitingRequests();

    // The crowd's steps, a group of agents at a time (all of them without stepping groups).
    // A set of groups is a bit mask; the agent at `index` belongs to group GroupOf(index).
    int groupCount() const { return groupCount_; }
    unsigned AllGroups() const { return (1u << groupCount_) - 1u; }
    int GroupOf(int index) const { return index % groupCount_; }
    bool InGroups(int index, unsigned groups) const { return (groups >> GroupOf(index)) & 1u; }
    // Game time gathered by a group since its last step.
    float Unstepped(int group) const { return unstepped_[static_cast<std::size_t>(group)]; }
    // Gathers a frame's game time; the groups whose turn has come.
    unsigned GatherAndTakeTurns(float deltaSeconds);
    // Around a step of `groups`: the walking agents of the other groups stand aside (they are
    // met where they stand, but not steered) until the step is done.
    void StandAsideOthers(unsigned groups);
    void StepDone(unsigned groups);
    // A lone agent walking straight toward a far corner is stepped only every other step of its
    // group. After a step of the agent at `index`: whether it may sit out its group's next step,
    // `stop` being how near its path's end it stops (it cannot get there before the step after).
    void MarkLone(int index, bool walking, float stop);
    // Before a step of its group: true when the agent sits this step out. It stands aside during
    // the step, like the other groups' agents, and its game time since its last step is owed.
    bool SitsOut(int index);
    bool SatOut(int index) const { return requests_[static_cast<std::size_t>(index)].sitsOut; }
    // Game time gathered by the agent since its last step beyond its group's.
    float Owed(int index) const { return requests_[static_cast<std::size_t>(index)].owed; }
    // Before the agent's step: the crowd takes it on from where it coasted to in the time owed.
    void HandOwedTime(int index);
    // Forgets the agent's waiting request, if it has one.
    void DropRequest(int index);
    bool IsWaiting(int index) const { return requests_[static_cast<std::size_t>(index)].waiting; }
    // Where the agent's path ends.
    Vector3 PathEnd(int index) const;
    // The length of the rest of the agent's path; `end` receives the path's end.
    float RemainingPath(int index, Vector3& end);

    // The mesh points found nearest the last few destinations: agents sent to one point (a
    // target several of them chase, renewed in the same frame) ask the mesh once.
    struct NearestPoint {
        Vector3 at;
        float height = 0.0f;
        int areaMask = 0;
        dtPolyRef ref = 0;
        Vector3 point;
    };
    const NearestPoint* RememberedDestination(Vector3 at, float height, int areaMask) const;
    void RememberDestination(const NearestPoint& found);

    const NavMesh& mesh;
    const NavMeshBuildSettings& settings;
    dtCrowd* crowd = nullptr;
    // The agent at each crowd index, or a missing handle where none is.
    std::vector<Ref<NavMeshAgent>> agents;
    int count = 0;
    // The steps sat out by agents so far.
    long satOutSteps = 0;
    // Every agent sits at a crowd index below this.
    int usedSlots = 0;

private:
    struct Request {
        // The target of the request that waits, or that the plan under way is to end at.
        dtPolyRef ref = 0;
        float position[3] = {};
        bool waiting = false;
        bool following = false;
        // The target the agent's plan was made for.
        float planned[3] = {};
        // A long path: the crowd walks its first stretch, toward the point of the stretch's last
        // polygon nearest the path's end; `rest` holds the polygons after it.
        bool stretched = false;
        std::vector<dtPolyRef> rest;
        float end[3] = {};
        // Alone at its last step and far from its next corner; sitting out the step under way;
        // the game time of the steps sat out.
        bool lone = false;
        bool sitsOut = false;
        float owed = 0.0f;
    };
    // The plan for `planned` may serve a target at `position`.
    bool Keeps(const dtCrowdAgent& agent, const float* planned, const float* position) const;
    // Moves the end of the agent's whole path to `position` in polygon `ref` over the surface;
    // false when it has no whole path or the way there is not open.
    bool MoveTarget(int index, dtPolyRef ref, const float* position);
    // Hands a new plan to the crowd.
    bool Plan(int index, dtPolyRef ref, const float* position);
    void FollowTarget(int index);
    // Cuts a long path to its first stretch, or adds the next polygons to a stretch walked short.
    void Stretch(int index);
    // The crowd walks `count` polygons of `path` ending `end`; the rest, if any, waits.
    void Walk(int index, const dtPolyRef* path, int count, const float* end);
    void Unstretch(Request& request);
    // The whole path of the agent (the crowd's polygons, then the rest), in `whole_`.
    int WholePath(int index);
    bool ShareLeft() const {
        return settings.pathRequestsPerStep <= 0 || startedThisTurn_ < TurnShare();
    }
    // A turn's share of a step's new paths, rounded up.
    int TurnShare() const { return (settings.pathRequestsPerStep + groupCount_ - 1) / groupCount_; }

    // Per crowd index, and the indices in the order they began to wait (an index whose request
    // was dropped may stay in the queue; it is skipped).
    std::vector<Request> requests_;
    std::deque<int> waiting_;
    int waitingCount_ = 0;
    int startedThisTurn_ = 0;
    // Per group: its steps so far and the game time gathered since its last one. The turns of
    // the groups come round in order, a turn's length of game time apart.
    int groupCount_ = 1;
    std::vector<unsigned> steps_;
    std::vector<float> unstepped_;
    double sinceTurn_ = 0.0;
    int nextGroup_ = 0;
    static constexpr std::size_t kRememberedDestinations = 8;
    NearestPoint destinations_[kRememberedDestinations];
    std::size_t destinationCount_ = 0;
    std::size_t nextDestination_ = 0;
    // The agents standing aside during a step.
    std::vector<int> asideForStep_;
    // Room for one agent's whole path, and a corridor to move its end.
    std::vector<dtPolyRef> whole_;
    dtPathCorridor moved_;
    int masks_[DT_CROWD_MAX_QUERY_FILTER_TYPE] = {};
    int maskCount_ = 0;
};

}  // namespace ma
