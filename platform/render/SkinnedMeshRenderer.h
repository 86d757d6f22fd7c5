#pragma once

#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace ma {

// Draws a deformable mesh: its blend shapes are weighted (0 to 100 by convention) per renderer.
class SkinnedMeshRenderer : public Renderer {
public:
    const Mesh& sharedMesh() const { return mesh_; }
    // A new mesh starts with every blend-shape weight at 0.
    void SetSharedMesh(Mesh mesh);

    // 0 for an index the mesh has no blend shape for.
    float GetBlendShapeWeight(int index) const;
    // Ignored for an index the mesh has no blend shape for.
    void SetBlendShapeWeight(int index, float weight);

private:
    Mesh mesh_;
    std::vector<float> weights_;
};

}  // namespace ma
