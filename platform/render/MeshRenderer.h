#pragma once

#include <utility>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace ma {

// Draws a fixed mesh with its materials.
class MeshRenderer : public Renderer {
public:
    const Mesh& sharedMesh() const { return mesh_; }
    void SetSharedMesh(Mesh mesh) { mesh_ = std::move(mesh); }

private:
    Mesh mesh_;
};

}  // namespace ma
