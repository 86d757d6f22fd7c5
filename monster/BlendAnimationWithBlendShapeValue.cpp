/*
 * Copies the current weight of blend shape 0 from the mesh to the animator's size parameter, scale
 * unchanged. UpdateValue does nothing until Init has supplied both ends, or once either has gone.
 */
#include "monster/BlendAnimationWithBlendShapeValue.h"

#include "monster/MonsterAnimateController.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ma {

void BlendAnimationWithBlendShapeValue::Init(SkinnedMeshRenderer& meshRenderer,
                                             MonsterAnimateController& animateController) {
    _renderer = &meshRenderer;
    _animateController = &animateController;
}

// The value is pulled from the mesh, so whatever writes the weight has to run before this call.
void BlendAnimationWithBlendShapeValue::UpdateValue() {
    const SkinnedMeshRenderer* renderer = _renderer.get();
    MonsterAnimateController* animate = _animateController.get();
    if (!renderer || !animate) return;
    animate->SetSize(renderer->GetBlendShapeWeight(0));
}

}  // namespace ma
