#pragma once

#include <memory>
#include <vector>

#include "desktop/ShapeMeshes.h"
#include "platform/Color.h"

namespace ma {
class Camera;
class Renderer;
}  // namespace ma

namespace ma::desktop {

class ShaderProgram;
struct Burst;

// One solid to draw: its model matrix (column-major) and colour.
struct SolidInstance {
    float model[16];
    Color color;
    Solid solid = Solid::Box;
};

// Draws the 3D view: every live renderer as its mesh's solid filling its bounds, in its
// material's colour and alpha (the renderer's property block's "_Color" over it), lit simply;
// opaque ones first, then see-through ones from far to near. Seen by the main camera. A sprite
// whose material has the ring shader's arc ("_Arc1": 360 for an empty ring, 0 for a full one) is
// a ring, filled clockwise from the top over the arc's share and faint elsewhere.
class SceneDrawer {
public:
    SceneDrawer();
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Column-major view-projection of the camera for a viewport of width × height pixels.
    static void ViewProjection(const Camera& camera, int width, int height, float out[16]);
    // What a renderer draws: one solid, the segments of a ring, or nothing (no colour).
    static void AppendInstances(Renderer& renderer, std::vector<SolidInstance>& out);

    void Draw(const Camera& camera, int width, int height, const std::vector<Renderer*>& renderers,
              const std::vector<SolidInstance>& extra);

private:
    void DrawBatch(const SolidInstance* first, std::size_t count);

    std::unique_ptr<ShapeMeshes> meshes_;
    std::unique_ptr<ShaderProgram> program_;
    unsigned vertexArray_ = 0;
    unsigned instanceBuffer_ = 0;
    std::vector<SolidInstance> opaque_;
    std::vector<SolidInstance> seeThrough_;
    std::vector<float> upload_;
    std::vector<SolidInstance> instances_;
};

}  // namespace ma::desktop
