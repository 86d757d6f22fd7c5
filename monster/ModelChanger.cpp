#include "monster/ModelChanger.h"

#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ma {

void ModelChanger::Init() {
    _currentModel = transform().childCount() > 0 ? &transform().GetChild(0).object() : nullptr;
    TakeParts();
}

void ModelChanger::TakeParts() {
    // A dead monster is inactive and may still change its skin, so inactive parts count.
    SceneObject* model = _currentModel.get();
    _animator = model ? model->GetComponentInChildren<Animator>(true) : nullptr;
    _meshRenderer = model ? model->GetComponentInChildren<SkinnedMeshRenderer>(true) : nullptr;
}

void ModelChanger::ChangeModel(const Template& modelTemplate) {
    if (SceneObject* old = _currentModel.get()) old->Destroy();
    SceneObject& model = engine().Instantiate(modelTemplate, transform());
    Transform& t = model.transform();
    // The old model stays until the end of the frame; the new one is the first child already.
    t.SetSiblingIndex(0);
    t.SetLocalScale(Vector3::one());
    t.SetLocalRotation(Quaternion::identity());
    t.SetLocalPosition(Vector3::zero());
    _currentModel = &model;
    TakeParts();
    Changed.Invoke();
}

}  // namespace ma
