#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace ma {

class Collider;
class Rigidbody;

// One piece of a house that bursts: hidden and without physics while the house is whole, flung
// out and shrunk away when it bursts, put back where it was when the house is repaired.
class DestroyableObjectPart : public Component {
public:
    // Seconds a piece takes to shrink away.
    static constexpr float DESTROY_EFFECT_DURATION = 1.0f;

    void ActivatePhysic();
    void DeactivatePhysic();
    // After `delay` seconds of game time the piece shrinks to nothing, then loses its physics.
    void Destroy(float delay);
    void OnRespawn();

    Rigidbody* GetRigidbody() const { return _rigidbody.get(); }

    void OnCreate() override;

private:
    Ref<Rigidbody> _rigidbody;
    Ref<Collider> _collider;
    Vector3 _startPosition;
    Vector3 _startScale;
    Quaternion _startRotation;
};

}  // namespace ma
