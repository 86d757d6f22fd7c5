/*
 * Keeps blend shape 0 in step with the monster's level. Init binds a mesh and a level controller,
 * writes the weight and subscribes to LevelChanged; after that each level change recomputes the
 * weight from LevelFraction.
 */
#include "monster/BlendingShapeWithCurrentLevel.h"

#include "monster/LevelFraction.h"
#include "monster/MonsterLevelController.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ma {

void BlendingShapeWithCurrentLevel::Init(SkinnedMeshRenderer& meshRenderer,
                                         MonsterLevelController& levelController) {
    // Has to be worked out before _levelController is overwritten below. Only a change of
    // controller moves the subscription; the same controller with a new mesh keeps its place among
    // the listeners.
    const bool listening = _levelController.get() == &levelController;
    if (MonsterLevelController* previous = _levelController.get(); previous && !listening) {
        previous->LevelChanged.RemoveListener<&BlendingShapeWithCurrentLevel::OnLevelChanged>(
            *this);
    }
    _renderer = &meshRenderer;
    _levelController = &levelController;
    OnLevelChanged();
    if (!listening) {
        levelController.LevelChanged.AddListener<&BlendingShapeWithCurrentLevel::OnLevelChanged>(
            *this);
    }
}

void BlendingShapeWithCurrentLevel::OnLevelChanged() {
    SkinnedMeshRenderer* renderer = _renderer.get();
    const MonsterLevelController* controller = _levelController.get();
    if (!renderer || !controller) return;
    // The weight falls as the level rises: at index 3 of a last index 12 the fraction is 0.25 and
    // the weight 75.
    renderer->SetBlendShapeWeight(kBlendShapeIndex, 100.0f - 100.0f * LevelFraction(*controller));
}

float BlendingShapeWithCurrentLevel::BlendShapeValue() const {
    const SkinnedMeshRenderer* renderer = _renderer.get();
    return renderer ? renderer->GetBlendShapeWeight(kBlendShapeIndex) : 0.0f;
}

}  // namespace ma
