#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MonsterPointsCounter;
class SkinnedMeshRenderer;

// Morphs blend shape 0 from the points instead of the level; its operations are wired to the
// points counter's events by the scene.
class BlendShapesChangeWithCollectedPoints : public Component {
public:
    float _valueModifier = -0.01f;

    void Init(SkinnedMeshRenderer& meshRenderer, MonsterPointsCounter& pointsCounter);
    void OnPointsAmountChanged();
    void OnPointsCollected(float collectedAmount);

    float BlendShapeValue() const;

private:
    Ref<SkinnedMeshRenderer> _renderer;
    Ref<MonsterPointsCounter> _pointsCounter;
};

}  // namespace ma
