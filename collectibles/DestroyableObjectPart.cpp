/*
 * Switches a piece between hidden and flying, and puts it back in its place. The start pose is
 * recorded relative to the parent, so the piece fits again wherever the house stands. Destroy
 * chains a delay, a shrink and DeactivatePhysic().
 */
#include "collectibles/DestroyableObjectPart.h"

#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

void DestroyableObjectPart::OnCreate() {
    _rigidbody = object().GetComponent<Rigidbody>();
    _collider = object().GetComponent<Collider>();
    _startPosition = transform().localPosition();
    _startScale = transform().localScale();
    _startRotation = transform().localRotation();
}

void DestroyableObjectPart::ActivatePhysic() {
    Collider* collider = _collider.get();
    Rigidbody* body = _rigidbody.get();
    // The collider is made solid before it is enabled, and the object is activated last, with its
    // physics already set up.
    if (collider) collider->SetTrigger(false);
    if (body) body->SetKinematic(false);
    if (collider) collider->SetEnabled(true);
    object().SetActive(true);
}

void DestroyableObjectPart::DeactivatePhysic() {
    Collider* collider = _collider.get();
    Rigidbody* body = _rigidbody.get();
    if (collider) collider->SetTrigger(true);
    if (body) body->SetKinematic(true);
    if (collider) collider->SetEnabled(false);
    object().SetActive(false);
}

void DestroyableObjectPart::Destroy(float delay) {
    // A delay of 0.6 s makes the shrink run from 0.6 to 1.6 s.
    Schedule(delay, [this] {
        TweenLocalScale(transform(), 0.0f, DESTROY_EFFECT_DURATION)
            .SetEase(Ease::OutFlash)
            .OnComplete([self = Ref<DestroyableObjectPart>(this)] {
                // The piece may be gone by the time the shrink ends, hence the checked reference.
                if (DestroyableObjectPart* part = self.get()) part->DeactivatePhysic();
            });
    });
}

void DestroyableObjectPart::OnRespawn() {
    // Physics goes off first, so the body no longer moves the piece while its pose is restored.
    DeactivatePhysic();
    transform().SetLocalPosition(_startPosition);
    transform().SetLocalScale(_startScale);
    transform().SetLocalRotation(_startRotation);
}

}  // namespace ma
