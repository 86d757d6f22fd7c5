/*
 * Drives blend shape 0 from a points counter in two ways. OnPointsAmountChanged works the weight
 * out afresh from the counter's total, while OnPointsCollected shifts the weight already on the
 * mesh by one amount. Each handler looks up its references again and leaves the mesh alone if the
 * renderer is missing.
 */
#include "monster/BlendShapesChangeWithCollectedPoints.h"

#include "monster/MonsterPointsCounter.h"
#include "platform/Numbers.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ma {

void BlendShapesChangeWithCollectedPoints::Init(SkinnedMeshRenderer& meshRenderer,
                                                MonsterPointsCounter& pointsCounter) {
    _renderer = &meshRenderer;
    _pointsCounter = &pointsCounter;
    // Applied at once, so the mesh does not wait for the first points event to get its weight.
    OnPointsAmountChanged();
}

void BlendShapesChangeWithCollectedPoints::OnPointsAmountChanged() {
    SkinnedMeshRenderer* renderer = _renderer.get();
    const MonsterPointsCounter* counter = _pointsCounter.get();
    if (!renderer || !counter) return;
    const float t = Clamp01(counter->PointsAmount() * _valueModifier);
    renderer->SetBlendShapeWeight(0, 100.0f - 100.0f * t);
}

void BlendShapesChangeWithCollectedPoints::OnPointsCollected(float collectedAmount) {
    if (SkinnedMeshRenderer* renderer = _renderer.get()) {
        renderer->SetBlendShapeWeight(
            0, renderer->GetBlendShapeWeight(0) + _valueModifier * collectedAmount);
    }
}

// Reads the weight back from the mesh, which is the only place it is kept; without a renderer the
// answer is 0.
float BlendShapesChangeWithCollectedPoints::BlendShapeValue() const {
    const SkinnedMeshRenderer* renderer = _renderer.get();
    return renderer ? renderer->GetBlendShapeWeight(0) : 0.0f;
}

}  // namespace ma
