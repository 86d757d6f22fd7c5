/*
 * Keeps one weight per blend shape of the current mesh, so the size of weights_ bounds the index.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <utility>

namespace ma {

void SkinnedMeshRenderer::SetSharedMesh(Mesh mesh) {
    mesh_ = std::move(mesh);
    // Counted from mesh_, because the parameter has been moved from.
    weights_.assign(static_cast<std::size_t>(mesh_.blendShapeCount()), 0.0f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= weights_.size()) return 0.0f;
    return weights_[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || static_cast<std::size_t>(index) >= weights_.size()) return;
    // Stored as given, without clamping.
    weights_[static_cast<std::size_t>(index)] = weight;
}

}  // namespace ma
