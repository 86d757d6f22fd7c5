/*
 * Binds a scene object to a body in the physics world and keeps the two poses in step both ways.
 * Outside writes to the transform reach OnPoseWritten, which gathers them as bits in pending_;
 * TakeUpWrites later hands them to the world, and PullPose carries the simulated pose back. The
 * body's own writes run under writing_, so they don't return as news. The body is created on first
 * need, outlives disabling, and goes in Release.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace ma {

namespace {
PhysicsWorld& WorldOf(const Component& c) {
    return c.engine().physics().world();
}

// The body's own writes to its object: not writes for the body to take up.
class OwnWrite {
public:
    explicit OwnWrite(bool& writing) : writing_(writing) { writing_ = true; }
    ~OwnWrite() { writing_ = false; }
    OwnWrite(const OwnWrite&) = delete;
    OwnWrite& operator=(const OwnWrite&) = delete;

private:
    bool& writing_;
};
}  // namespace

Rigidbody::~Rigidbody() {
    Release();
}

BodyId Rigidbody::EnsureBody() {
    PhysicsWorld& world = WorldOf(*this);
    // A body that is still valid is returned as it stands; the settings below count only at
    // creation.
    if (world.IsValid(id_)) return id_;
    BodySettings s;
    s.position = transform().position();
    s.rotation = transform().rotation();
    s.mass = mass;
    s.drag = drag;
    s.isKinematic = isKinematic;
    s.useGravity = useGravity;
    s.detectCollisions = detectCollisions;
    // The body carries this component's address, so it must not outlive the component; Release
    // destroys it.
    s.userData = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(this));
    id_ = world.CreateBody(s);
    return id_;
}

void Rigidbody::OnEnable() {
    PhysicsWorld& world = WorldOf(*this);
    EnsureBody();
    // A body kept through a disabled spell still has its old pose, and OnDisable gave up the
    // listener, so the transform is copied whether or not a write was noted.
    world.SetPosition(id_, transform().position());
    world.SetRotation(id_, transform().rotation());
    // The pose was just handed over, so only collider work stays pending: 7 becomes 4.
    pending_ &= kColliders;
    world.SetKinematic(id_, isKinematic);
    world.SetDetectCollisions(id_, detectCollisions);
    transform().SetPoseListener(this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld& world = WorldOf(*this);
    // A resting body: it neither moves nor touches anything until enabled again.
    world.SetVelocity(id_, Vector3::zero());
    // Only the world's copy changes; the isKinematic and detectCollisions fields keep the
    // configured values for OnEnable to restore.
    world.SetKinematic(id_, true);
    world.SetDetectCollisions(id_, false);
    if (transform().poseListener() == this) transform().SetPoseListener(nullptr);
}

void Rigidbody::OnDestroy() {
    Release();
}

void Rigidbody::Release() {
    engine().physics().ForgetWrites(*this);
    if (transform().poseListener() == this) transform().SetPoseListener(nullptr);
    for (Collider* c : attached_) {
        if (c->transform().poseListener() == this) c->transform().SetPoseListener(nullptr);
    }
    if (!id_.isNull()) WorldOf(*this).DestroyBody(id_);
    // OnDestroy and the destructor both come here; a null id keeps the second pass from destroying
    // the body again.
    id_ = {};
}

void Rigidbody::Attach(Collider& collider) {
    attached_.push_back(&collider);
    // The collider's own object moves it relative to the body: its writes matter too.
    Transform& t = collider.transform();
    // A listener already in place is left alone. The body's own object is skipped because OnEnable
    // listens there.
    if (&t != &transform() && !t.poseListener()) t.SetPoseListener(this);
}

void Rigidbody::Detach(Collider& collider) {
    std::erase(attached_, &collider);
    Transform& t = collider.transform();
    if (t.poseListener() != this) return;
    const bool shared = std::any_of(attached_.begin(), attached_.end(),
                                    [&](const Collider* c) { return &c->transform() == &t; });
    if (!shared) t.SetPoseListener(nullptr);
}

void Rigidbody::OnPoseWritten(Transform& written, unsigned what) {
    // This holds for any transform that reports during an own write, attached colliders' objects
    // included.
    if (writing_) return;
    if (&written == &transform()) {
        if (what & PoseListener::kPosition) pending_ |= kPosition;
        if (what & PoseListener::kRotation) pending_ |= kRotation;
        if (what & (PoseListener::kScale | PoseListener::kLayer)) pending_ |= kColliders;
    } else {
        pending_ |= kColliders;
    }
    engine().physics().NoteWritten(*this);
}

void Rigidbody::TakeUpWrites() {
    // Bits are cleared before the work, so a write noted during SyncPose waits for the next round.
    // Pose writes dropped while inactive are made good by OnEnable. With 5 pending (position and
    // colliders), SetPosition runs, then the colliders sync.
    const unsigned pending = pending_;
    pending_ = 0;
    if (pending == 0 || !isActiveAndEnabled()) return;
    PhysicsWorld& world = WorldOf(*this);
    if ((pending & kPosition) && (pending & kRotation)) {
        world.SetPose(id_, transform().position(), transform().rotation());
    } else if (pending & kPosition) {
        world.SetPosition(id_, transform().position());
    } else if (pending & kRotation) {
        world.SetRotation(id_, transform().rotation());
    }
    if (pending & kColliders) {
        for (Collider* c : attached_) c->SyncPose();
    }
}

void Rigidbody::PullPose() {
    if (!isActiveAndEnabled()) return;
    PhysicsWorld& world = WorldOf(*this);
    const OwnWrite own(writing_);
    transform().SetPositionAndRotation(world.GetPosition(id_), world.GetRotation(id_));
    // A parent's pull that came first is taken up by this one.
    pending_ &= kColliders;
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
    // A pending write is newer than the world's pose, so the transform answers until it is taken
    // up.
    if (id_.isNull() || (pending_ & kPosition)) return transform().position();
    return WorldOf(*this).GetPosition(id_);
}

void Rigidbody::SetPosition(Vector3 p) {
    WorldOf(*this).SetPosition(id_, p);
    const OwnWrite own(writing_);
    transform().SetPosition(p);
    // Only the position bit is settled: with 3 pending, 2 remains and the rotation still gets
    // taken up.
    pending_ &= ~kPosition;
}

Quaternion Rigidbody::rotation() const {
    if (id_.isNull() || (pending_ & kRotation)) return transform().rotation();
    return WorldOf(*this).GetRotation(id_);
}

void Rigidbody::SetRotation(Quaternion r) {
    WorldOf(*this).SetRotation(id_, r);
    const OwnWrite own(writing_);
    transform().SetRotation(r);
    pending_ &= ~kRotation;
}

void Rigidbody::MovePosition(Vector3 p) {
    // The move starts from the pose last written.
    TakeUpWrites();
    WorldOf(*this).MovePosition(id_, p);
}
void Rigidbody::MoveRotation(Quaternion r) {
    TakeUpWrites();
    WorldOf(*this).MoveRotation(id_, r);
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    // While inactive only the field changes, so the resting body isn't woken; OnEnable applies it.
    if (isActiveAndEnabled()) WorldOf(*this).SetKinematic(id_, kinematic);
}

void Rigidbody::SetDetectCollisions(bool detect) {
    detectCollisions = detect;
    if (isActiveAndEnabled()) WorldOf(*this).SetDetectCollisions(id_, detect);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity = use;
    // Handed over even while inactive, since OnDisable doesn't override gravity and OnEnable
    // doesn't reapply it.
    WorldOf(*this).SetUseGravity(id_, use);
}

void Rigidbody::SetMass(float newMass) {
    mass = newMass;
    WorldOf(*this).SetMass(id_, newMass);
}

// Forces leave pending_ alone, unlike MovePosition: a pose written earlier still waits for
// TakeUpWrites.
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
