#pragma once

#include <vector>

#include "platform/Vector3.h"
#include "platform/navigation/NavMeshHit.h"

namespace ma {

class NavMeshAgent;
class NavMeshSurface;
class Scene;

// The engine's navigation: the live navigation surfaces (one per scene, as a rule) and the
// agents on them. Once a frame, after tweens and before the after-per-frame calls, every
// surface moves its agents and writes their objects' poses.
class Navigation {
public:
    Navigation();
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // The nearest point within `maxDistance` on the meshes of the live surfaces, on polygons
    // whose area is in `areaMask` (-1: every area).
    bool SamplePosition(Vector3 source, float maxDistance, int areaMask, NavMeshHit& hit) const;
    // Where an agent of this scene walks: the scene's own live surface with a mesh, else the
    // first live surface with a mesh, else nullptr.
    NavMeshSurface* SurfaceFor(const Scene& scene) const;
    const std::vector<NavMeshSurface*>& surfaces() const { return surfaces_; }

    // Called by the engine once a frame with the frame's game time.
    void Update(float deltaSeconds);

private:
    friend class NavMeshAgent;
    friend class NavMeshSurface;

    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    void AddWaiting(NavMeshAgent& agent);
    void RemoveWaiting(NavMeshAgent& agent);
    // A surface has a mesh now: the agents that found none try again.
    void MeshReady();

    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshAgent*> waiting_;
};

}  // namespace ma
