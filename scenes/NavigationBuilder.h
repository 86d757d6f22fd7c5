#pragma once

namespace ma {

class NavMeshSurface;
class Scene;
struct LocationLayout;
struct NavMeshSource;

// What the location's navigation mesh is built from: the map's ground, and the props that burst
// into pieces (houses) standing in the way; their pieces and the small props are no obstacle.
NavMeshSource NavigationSourceOf(const LocationLayout& layout);

// The location's navigation mesh, built once as the scene is built (a failure is logged by the
// surface, which then stays empty). Call inside an Engine::LifecycleHold.
NavMeshSurface& BuildNavigation(Scene& scene, const LocationLayout& layout);

}  // namespace ma
