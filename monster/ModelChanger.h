#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class Animator;
class SceneObject;
class SkinnedMeshRenderer;
struct Template;

// Holds the monster's model (skin), its first child, and swaps it at run time.
class ModelChanger : public Component {
public:
    // Raised after a model swap.
    ConfiguredEvent<> Changed;

    // Takes the model that is already there.
    void Init();
    void ChangeModel(const Template& modelTemplate);

    SceneObject* currentModel() const { return _currentModel.get(); }
    Animator* animator() const { return _animator.get(); }
    SkinnedMeshRenderer* meshRenderer() const { return _meshRenderer.get(); }

private:
    void TakeParts();

    Ref<SceneObject> _currentModel;
    Ref<Animator> _animator;
    Ref<SkinnedMeshRenderer> _meshRenderer;
};

}  // namespace ma
