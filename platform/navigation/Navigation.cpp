/*
 * Keeps the list of live surfaces and the list of agents waiting for a mesh, and answers queries
 * across surfaces. Both lists hold plain pointers without owning them, so an entry must be removed
 * before its object dies. When a mesh is ready, the waiting agents are placed again.
 */
#include "platform/navigation/Navigation.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"

namespace ma {

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

bool Navigation::SamplePosition(Vector3 source, float maxDistance, int areaMask,
                                NavMeshHit& hit) const {
    hit = NavMeshHit{};
    for (const NavMeshSurface* surface : surfaces_) {
        NavMeshHit found;
        // The strict comparison keeps the earlier surface when two are equally near.
        if (surface->navMesh() &&
            surface->navMesh()->SamplePosition(source, maxDistance, areaMask, found) &&
            (!hit.hit || found.distance < hit.distance)) {
            hit = found;
        }
    }
    return hit.hit;
}

NavMeshSurface* Navigation::SurfaceFor(const Scene& scene) const {
    NavMeshSurface* first = nullptr;
    for (NavMeshSurface* surface : surfaces_) {
        if (!surface->navMesh()) continue;
        if (&surface->object().scene() == &scene) return surface;
        if (!first) first = surface;
    }
    return first;
}

void Navigation::Update(float deltaSeconds) {
    // Indexed because a surface added during an update may move the vector's storage; it is then
    // updated in the same pass.
    for (std::size_t i = 0; i < surfaces_.size(); ++i) surfaces_[i]->Update(deltaSeconds);
}

void Navigation::AddSurface(NavMeshSurface& surface) {
    surfaces_.push_back(&surface);
}

void Navigation::RemoveSurface(NavMeshSurface& surface) {
    surfaces_.erase(std::remove(surfaces_.begin(), surfaces_.end(), &surface), surfaces_.end());
}

void Navigation::AddWaiting(NavMeshAgent& agent) {
    waiting_.push_back(&agent);
}

void Navigation::RemoveWaiting(NavMeshAgent& agent) {
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), &agent), waiting_.end());
}

void Navigation::MeshReady() {
    // Placing takes an agent off the list, so walk a copy.
    const std::vector<NavMeshAgent*> waiting = waiting_;
    for (NavMeshAgent* agent : waiting) {
        // Placing one agent may take others off the list, so each pointer is looked up again
        // before it is used.
        if (std::find(waiting_.begin(), waiting_.end(), agent) == waiting_.end()) continue;
        agent->PlaceAt(agent->transform().position(), true);
    }
}

}  // namespace ma
