/*
 * Pushes rigid bodies away from this object's position. A sphere query limited to one layer finds
 * the colliders, and the bodies on the same objects get the force.
 */
#include "monster/ExplosionImpulse.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace ma {

void ExplosionImpulse::Explode(float radius, float explodeModifier) {
    const Vector3 center = transform().position();
    std::vector<Collider*> found;
    // The last argument is a bit mask, not a layer number: layer 8 becomes bit 8, that is 256.
    engine().physics().OverlapSphere(center, radius, found, 1u << TARGET_LAYER);
    for (Collider* collider : found) {
        if (Rigidbody* body = collider->object().GetComponent<Rigidbody>()) {
            body->AddExplosionForce(_explosionForce * explodeModifier, center, radius, 0.0f);
        }
    }
}

}  // namespace ma
