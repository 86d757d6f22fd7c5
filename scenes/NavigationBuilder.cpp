#include "scenes/NavigationBuilder.h"

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "scenes/LocationLayout.h"

namespace ma {

namespace {
constexpr float kLocationNavigationCellSize = 0.5f;
// The soldiers' crowd steers 25 times a second, every other frame at 50 frames a second: half
// the cost, with the soldiers coasting along their velocities in the frames between.
constexpr float kLocationCrowdStepSeconds = 1.0f / 25.0f;
// Half the soldiers are steered in one frame and half in the next, so that every frame carries
// the same share of the steering rather than every other frame all of it.
constexpr int kLocationCrowdStepGroups = 2;
// A wave of soldiers spawned together renews its paths together: spread over a few steps.
constexpr int kLocationPathRequestsPerStep = 8;
}  // namespace

NavMeshSource NavigationSourceOf(const LocationLayout& layout) {
    NavMeshSource source;
    source.minX = layout.map.minX;
    source.maxX = layout.map.maxX;
    source.minZ = layout.map.minZ;
    source.maxZ = layout.map.maxZ;
    for (const PropPlacement& prop : layout.props) {
        if (prop.destroyStyle == DestroyStyle::Parts) {
            source.obstacles.push_back({prop.position, prop.size});
        }
    }
    return source;
}

NavMeshSurface& BuildNavigation(Scene& scene, const LocationLayout& layout) {
    auto& surface = scene.CreateObject("navigation").AddComponent<NavMeshSurface>();
    // A location is boxes on flat ground with streets many units wide: half-unit voxels are fine
    // enough for its ways and build about four times faster than the engine's default.
    surface.settings.cellSize = kLocationNavigationCellSize;
    surface.settings.pathRequestsPerStep = kLocationPathRequestsPerStep;
    surface.settings.crowdStepSeconds = kLocationCrowdStepSeconds;
    surface.settings.crowdStepGroups = kLocationCrowdStepGroups;
    surface.Build(NavigationSourceOf(layout));
    return surface;
}

}  // namespace ma
