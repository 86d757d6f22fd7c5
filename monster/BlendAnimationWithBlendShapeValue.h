#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MonsterAnimateController;
class SkinnedMeshRenderer;

// Feeds the weight of blend shape 0 into the animation's size parameter, so that animations
// match the body's shape.
class BlendAnimationWithBlendShapeValue : public Component {
public:
    void Init(SkinnedMeshRenderer& meshRenderer, MonsterAnimateController& animateController);
    void UpdateValue();

private:
    Ref<SkinnedMeshRenderer> _renderer;
    Ref<MonsterAnimateController> _animateController;
};

}  // namespace ma
