#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/physics/PhysicsIds.h"

namespace ma {

class Collider;

// A body of the physics world bound to its scene object: the simulation moves the object, and a
// pose written to the object by code teleports the body before the next step. While the object
// is inactive the body rests and touches nothing.
class Rigidbody : public Component {
public:
    // Configured.
    float mass = 1.0f;
    float drag = 0.0f;
    bool isKinematic = false;
    bool useGravity = true;
    bool detectCollisions = true;

    ~Rigidbody() override;

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);
    Vector3 position() const;
    // Teleports the body and its object.
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    // Where the next step puts the body (kinematic bodies sweep there).
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    void SetKinematic(bool kinematic);
    void SetDetectCollisions(bool detect);
    void SetUseGravity(bool use);
    void SetMass(float newMass);

    void AddForce(Vector3 force);
    void AddImpulse(Vector3 impulse);
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0.0f);

    BodyId id() const { return id_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics;
    friend class Collider;
    BodyId EnsureBody();
    void PushPoseIfMoved();
    void PullPose();

    BodyId id_;
    // The live colliders that move with this body.
    std::vector<Collider*> attached_;
    Vector3 lastPosition_;
    Quaternion lastRotation_;
};

}  // namespace ma
