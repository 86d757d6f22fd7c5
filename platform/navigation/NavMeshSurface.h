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

    void OnEnable() override;
    void OnDisable() override;

    // The crowd of agents, for the agents of this folder.
    struct Crowd;
    Crowd* crowd() const { return crowd_.get(); }

private:
    friend class Navigation;

    void Update(float deltaSeconds);
    // Moves the walking agents' objects along their velocities between two steps of the crowd.
    void Coast(float deltaSeconds);
    void DetachAgents();

    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<Crowd> crowd_;
    bool registered_ = false;
    // Game time gathered since the crowd's last step.
    float unsteppedSeconds_ = 0.0f;
};

}  // namespace ma
