#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/navigation/NavMeshBuildSettings.h"

namespace ma {

class NavMesh;
class NavMeshAgent;
struct NavMeshSource;

// A scene's navigation mesh and the crowd of agents walking on it. A scene builder adds one and
// builds its mesh once, from the location's ground and houses, while the scene is built; the
// agents of the scene find it by themselves. Agents steer around each other.
class NavMeshSurface : public Component {
public:
    // Configured.
    NavMeshBuildSettings settings;

    NavMeshSurface();
    ~NavMeshSurface() override;

    // Builds the mesh from the source with `settings`, replacing any earlier one (its agents are
    // placed again). False, with an error logged that names the problem, when no mesh could be
    // made; the surface is then empty.
    bool Build(const NavMeshSource& source);
    // nullptr until built.
    const NavMesh* navMesh() const { return mesh_.get(); }
    int agentCount() const;
    // The crowd's steps that agents have sat out so far: an agent walking alone, far from its
    // next corner, is stepped every other step of its group and coasts in between.
    long satOutSteps() const;

    void OnEnable() override;
    void OnDisable() override;

    // The crowd of agents, for the agents of this folder.
    struct Crowd;
    Crowd* crowd() const { return crowd_.get(); }

private:
    friend class Navigation;

    void Update(float deltaSeconds);
    // Puts agents whose objects were moved from outside where their objects now are.
    void TakeOutsideMoves();
    // Steps the crowd's agents of `groups` (a bit mask) by `stepSeconds` and writes their objects.
    void Step(unsigned groups, float stepSeconds, float deltaSeconds);
    // Moves the walking agents' objects of `groups` along their velocities between two of their
    // steps.
    void Coast(unsigned groups, float deltaSeconds);
    // Moves the agent's object along its velocity by `unstepped` seconds from its last step.
    void CoastAgent(int index, NavMeshAgent& agent, float unstepped, float deltaSeconds);
    // After a step: the agent comes to a stop once its path's rest is within `stop`.
    bool Arrives(int index, NavMeshAgent& agent, float stop);
    void DetachAgents();

    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<Crowd> crowd_;
    bool registered_ = false;
};

}  // namespace ma
