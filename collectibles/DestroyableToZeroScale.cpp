/*
 * Shrinks the object with a delayed tween and restores it from the pose recorded at creation.
 * Destroyed is raised by the tween's completion, Repaired at the end of Repair(), which also runs
 * when the pool takes the object back.
 */
#include "collectibles/DestroyableToZeroScale.h"

#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

namespace {
constexpr float kShrinkSeconds = 0.5f;
}  // namespace

void DestroyableToZeroScale::OnCreate() {
    _collider = object().GetComponent<Collider>();
    _startScale = transform().localScale();
    _startPosition = transform().position();
}

void DestroyableToZeroScale::OnFirstFrame() {
    // OnCreate has recorded the full scale by now, which a later Repair() needs.
    if (_destroyOnStart) Destroy();
}

void DestroyableToZeroScale::Destroy() {
    if (Collider* collider = _collider.get()) collider->SetEnabled(false);
    TweenLocalScale(transform(), 0.0f, kShrinkSeconds)
        .SetDelay(_destroyDelay)
        .SetEase(Ease::OutQuad)
        .OnComplete([self = Ref<DestroyableToZeroScale>(this)] {
            if (DestroyableToZeroScale* behaviour = self.get()) behaviour->Destroyed.Invoke();
        });
}

void DestroyableToZeroScale::Repair() {
    transform().SetPosition(_startPosition);
    transform().SetLocalScale(_startScale);
    if (Collider* collider = _collider.get()) collider->SetEnabled(true);
    // Raised last, so listeners find the object at full size and solid.
    Repaired.Invoke();
}

void DestroyableToZeroScale::OnEnqueuedToPool() {
    Repair();
}

void DestroyableToZeroScale::OnCreatedOrDequeuedFromPool(bool /*created*/) {}

}  // namespace ma
