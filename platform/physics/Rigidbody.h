#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/PoseListener.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/physics/PhysicsIds.h"

namespace ma {

class Collider;

// A body of the physics world bound to its scene object: the simulation moves the object, and
// whatever writes the object's pose between two steps (game code, a tween, a parent's move) is
// what the body starts the next step from: a kinematic body follows its transform, a dynamic one
// is teleported there. Writes to the scale, to the poses of attached colliders' objects and to
// their layers reach the colliders before the next step too. While the object is inactive the
// body rests and touches nothing.
class Rigidbody : public Component, private PoseListener {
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
    // Where the body is, counting a write to the object's pose not yet taken up by a step.
    Vector3 position() const;
    // Teleports the body and its object.
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    // Where the next step puts the body (kinematic bodies sweep there), from the pose last
    // written.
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
    // What was written since the body last took up its object's pose.
    enum Pending : unsigned { kPosition = 1, kRotation = 2, kColliders = 4 };
    static constexpr std::uint32_t kNotWritten = 0xFFFFFFFFu;

    BodyId EnsureBody();
    void OnPoseWritten(Transform& transform, unsigned what) override;
    // Hands what was written to the world now.
    void TakeUpWrites();
    void PullPose();
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Release();

    BodyId id_;
    // The live colliders that move with this body.
    std::vector<Collider*> attached_;
    unsigned pending_ = 0;
    // In the engine's list of written bodies.
    std::uint32_t writtenIndex_ = kNotWritten;
    // The body writes its own object: not a write to take up.
    bool writing_ = false;
};

}  // namespace ma
