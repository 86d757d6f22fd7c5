#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MonsterLevelController;
class SkinnedMeshRenderer;

// Morphs the monster's mesh from lean to bulky along its level through blend shape 0: weight 100
// at the first level, 0 at the last.
class BlendingShapeWithCurrentLevel : public Component {
public:
    static constexpr int kBlendShapeIndex = 0;

    // Applies the current level's shape at once. Called again with the new mesh after every model
    // swap; the level controller is listened to once, so its listeners keep their order.
    void Init(SkinnedMeshRenderer& meshRenderer, MonsterLevelController& levelController);
    void OnLevelChanged();

    float BlendShapeValue() const;

private:
    Ref<SkinnedMeshRenderer> _renderer;
    Ref<MonsterLevelController> _levelController;
};

}  // namespace ma
