#include "platform/physics/Rigidbody.h"

#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace ma {

namespace {
PhysicsWorld& WorldOf(const Component& c) {
    return c.engine().physics().world();
}
}  // namespace

Rigidbody::~Rigidbody() {
    if (!id_.isNull()) {
        engine().physics().Unregister(*this);
        WorldOf(*this).DestroyBody(id_);
    }
}

BodyId Rigidbody::EnsureBody() {
    PhysicsWorld& world = WorldOf(*this);
    if (world.IsValid(id_)) return id_;
    BodySettings s;
    s.position = transform().position();
    s.rotation = transform().rotation();
    s.mass = mass;
    s.drag = drag;
    s.isKinematic = isKinematic;
    s.useGravity = useGravity;
    s.detectCollisions = detectCollisions;
    id_ = world.CreateBody(s);
    lastPosition_ = s.position;
    lastRotation_ = s.rotation;
    return id_;
}

void Rigidbody::OnEnable() {
    PhysicsWorld& world = WorldOf(*this);
    EnsureBody();
    world.SetPosition(id_, transform().position());
    world.SetRotation(id_, transform().rotation());
    lastPosition_ = transform().position();
    lastRotation_ = transform().rotation();
    world.SetKinematic(id_, isKinematic);
    world.SetDetectCollisions(id_, detectCollisions);
    engine().physics().Register(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld& world = WorldOf(*this);
    // A resting body: it neither moves nor touches anything until enabled again.
    world.SetVelocity(id_, Vector3::zero());
    world.SetKinematic(id_, true);
    world.SetDetectCollisions(id_, false);
    engine().physics().Unregister(*this);
}

void Rigidbody::OnDestroy() {
    engine().physics().Unregister(*this);
    WorldOf(*this).DestroyBody(id_);
    id_ = {};
}

void Rigidbody::PushPoseIfMoved() {
    PhysicsWorld& world = WorldOf(*this);
    const Vector3 p = transform().position();
    const Quaternion r = transform().rotation();
    if (p != lastPosition_) world.SetPosition(id_, p);
    if (r != lastRotation_) world.SetRotation(id_, r);
    // Attached colliders follow changes of scale and of child poses.
    for (Collider* c : attached_) c->SyncPose();
}

void Rigidbody::PullPose() {
    PhysicsWorld& world = WorldOf(*this);
    lastPosition_ = world.GetPosition(id_);
    lastRotation_ = world.GetRotation(id_);
    transform().SetPosition(lastPosition_);
    transform().SetRotation(lastRotation_);
}

Vector3 Rigidbody::velocity() const {
    return WorldOf(*this).GetVelocity(id_);
}
void Rigidbody::SetVelocity(Vector3 v) {
    WorldOf(*this).SetVelocity(id_, v);
}
Vector3 Rigidbody::angularVelocity() const {
    return WorldOf(*this).GetAngularVelocity(id_);
}
void Rigidbody::SetAngularVelocity(Vector3 w) {
    WorldOf(*this).SetAngularVelocity(id_, w);
}

Vector3 Rigidbody::position() const {
    return id_.isNull() ? transform().position() : WorldOf(*this).GetPosition(id_);
}

void Rigidbody::SetPosition(Vector3 p) {
    WorldOf(*this).SetPosition(id_, p);
    transform().SetPosition(p);
    lastPosition_ = p;
}

Quaternion Rigidbody::rotation() const {
    return id_.isNull() ? transform().rotation() : WorldOf(*this).GetRotation(id_);
}

void Rigidbody::SetRotation(Quaternion r) {
    WorldOf(*this).SetRotation(id_, r);
    transform().SetRotation(r);
    lastRotation_ = r;
}

void Rigidbody::MovePosition(Vector3 p) {
    WorldOf(*this).MovePosition(id_, p);
}
void Rigidbody::MoveRotation(Quaternion r) {
    WorldOf(*this).MoveRotation(id_, r);
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    if (isActiveAndEnabled()) WorldOf(*this).SetKinematic(id_, kinematic);
}

void Rigidbody::SetDetectCollisions(bool detect) {
    detectCollisions = detect;
    if (isActiveAndEnabled()) WorldOf(*this).SetDetectCollisions(id_, detect);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity = use;
    WorldOf(*this).SetUseGravity(id_, use);
}

void Rigidbody::SetMass(float newMass) {
    mass = newMass;
    WorldOf(*this).SetMass(id_, newMass);
}

void Rigidbody::AddForce(Vector3 force) {
    WorldOf(*this).AddForce(id_, force);
}
void Rigidbody::AddImpulse(Vector3 impulse) {
    WorldOf(*this).AddImpulse(id_, impulse);
}
void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius,
                                  float upwardsModifier) {
    WorldOf(*this).AddExplosionForce(id_, force, center, radius, upwardsModifier);
}

}  // namespace ma
