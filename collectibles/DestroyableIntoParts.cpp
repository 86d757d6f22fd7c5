/*
 * Swaps a whole body for its pieces and back. OnCreate gathers the body, colliders, renderer and
 * pieces, and OnFirstFrame hides the pieces. Destroy hides the body and flings the pieces out,
 * each with its own random delay before it shrinks. Repair undoes this and also runs when the pool
 * takes the object back.
 */
#include "collectibles/DestroyableIntoParts.h"

#include "collectibles/DestroyableObjectPart.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace ma {

void DestroyableIntoParts::OnCreate() {
    _rigidbody = object().GetComponent<Rigidbody>();
    _bodyWasKinematic = _rigidbody && _rigidbody->isKinematic;
    _colliders.clear();
    for (Collider* collider : object().GetComponents<Collider>()) _colliders.emplace_back(collider);
    _renderer = object().GetComponent<MeshRenderer>();
    _parts.clear();
    for (DestroyableObjectPart* part : object().GetComponentsInChildren<DestroyableObjectPart>()) {
        _parts.emplace_back(part);
    }
}

void DestroyableIntoParts::OnFirstFrame() {
    for (const Ref<DestroyableObjectPart>& part : _parts) {
        // Left until now because DeactivatePhysic() works on the body and collider that each piece
        // looks up in its own OnCreate.
        if (part) part->DeactivatePhysic();
    }
}

void DestroyableIntoParts::Destroy() {
    // Made kinematic before the colliders go, so the body cannot drop through the ground without
    // them.
    if (Rigidbody* body = _rigidbody.get()) body->SetKinematic(true);
    for (const Ref<Collider>& entry : _colliders) {
        if (Collider* collider = entry.get()) {
            collider->SetEnabled(false);
            collider->SetTrigger(true);
        }
    }
    if (MeshRenderer* renderer = _renderer.get()) renderer->SetEnabled(false);
    const Vector3 center = transform().position();
    for (const Ref<DestroyableObjectPart>& entry : _parts) {
        DestroyableObjectPart* part = entry.get();
        if (!part) continue;
        // Must come before the explosion force, since a kinematic body does not react to forces.
        part->ActivatePhysic();
        part->Destroy(engine().random().Range(_minDestroyPartDelay, _maxDestroyPartDelay));
        if (Rigidbody* body = part->GetRigidbody()) {
            body->AddExplosionForce(_explosionPower, center, _explosionRadius, 0.0f);
        }
    }
    // With the defaults Destroyed comes 0.75 s after the burst, while pieces are still shrinking:
    // one that starts at 0.6 s is done at about 1.6 s.
    Schedule(_maxDestroyPartDelay, [this] { Destroyed.Invoke(); });
}

void DestroyableIntoParts::Repair() {
    if (Rigidbody* body = _rigidbody.get()) body->SetKinematic(_bodyWasKinematic);
    for (const Ref<Collider>& entry : _colliders) {
        if (Collider* collider = entry.get()) {
            collider->SetEnabled(true);
            collider->SetTrigger(false);
        }
    }
    if (MeshRenderer* renderer = _renderer.get()) renderer->SetEnabled(true);
    for (const Ref<DestroyableObjectPart>& part : _parts) {
        if (part) part->OnRespawn();
    }
    // Raised last, so listeners such as the collectible that refills its eating time find the
    // object restored.
    Repaired.Invoke();
}

void DestroyableIntoParts::OnEnqueuedToPool() {
    Repair();
}

void DestroyableIntoParts::OnCreatedOrDequeuedFromPool(bool /*created*/) {}

}  // namespace ma
