#pragma once

namespace ma {

class NavMeshSurface;
class Scene;
struct LocationLayout;

// The location's navigation mesh, built once as the scene is built: the map's ground is
// walkable, the houses (the props that burst into pieces) stand in the way; their pieces and the
// small props do not. Call inside an Engine::LifecycleHold.
NavMeshSurface& BuildNavigation(Scene& scene, const LocationLayout& layout);

}  // namespace ma
