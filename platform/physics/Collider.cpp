/*
 * Mirrors a scene collider into the physics world and keeps the two in step. Settings builds the
 * world's description from the transform, the fields and the attached body; OnEnable creates the
 * world collider from it, or resyncs one that still exists, and SyncPose later sends only what
 * differs from the synced copies. Disabling keeps the world collider, while Release destroys it
 * and clears the id.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace ma {

namespace {
float MaxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

ColliderShape Scaled(ColliderShape shape, Vector3 scale) {
    switch (shape.type) {
        case ShapeType::Sphere:
            // The largest axis wins, since a sphere can't stretch: radius 0.5 under scale (1, -3,
            // 2) becomes 1.5.
            shape.radius *= std::max(std::abs(scale.x), MaxAbs(scale.y, scale.z));
            break;
        case ShapeType::Box:
            shape.halfExtents = {shape.halfExtents.x * std::abs(scale.x),
                                 shape.halfExtents.y * std::abs(scale.y),
                                 shape.halfExtents.z * std::abs(scale.z)};
            break;
        case ShapeType::Capsule:
            shape.radius *= MaxAbs(scale.x, scale.z);
            shape.height *= std::abs(scale.y);
            break;
    }
    return shape;
}
}  // namespace

Collider::~Collider() {
    Release();
    DetachFromBody();
}

ColliderSettings Collider::Settings() const {
    ColliderSettings s;
    const Transform& t = transform();
    s.shape = Scaled(LocalShape(), t.lossyScale());
    s.isTrigger = isTrigger;
    s.layer = object().layer();
    s.userData = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(this));
    if (const Rigidbody* body = body_.get()) {
        const Transform& bt = body->transform();
        const Quaternion inverse = Quaternion::Inverse(bt.rotation());
        // The pose is expressed in the body's frame with its position and rotation undone but not
        // its scale, so the offset stays in world units: an unrotated body at x = 5 and a centre
        // at x = 7 give 2.
        s.center = inverse * (t.TransformPoint(center) - bt.position());
        s.rotation = inverse * t.rotation();
    } else {
        // Static colliders get their position and rotation separately, so only the scale is
        // applied here.
        s.center = Vector3::Scale(t.lossyScale(), center);
    }
    return s;
}

void Collider::OnEnable() {
    PhysicsWorld& world = engine().physics().world();
    Rigidbody* body = object().GetComponentInParent<Rigidbody>();
    // The world collider was created on the old body, so a different parent body means destroying
    // it first; the validity check below then creates it afresh.
    if (body != body_.get()) {
        Release();
        DetachFromBody();
        body_ = body;
        if (body) body->Attach(*this);
    }
    if (!world.IsValid(id_)) {
        synced_ = Settings();
        syncedPosition_ = transform().position();
        syncedRotation_ = transform().rotation();
        id_ = body ? world.CreateCollider(body->EnsureBody(), synced_)
                   : world.CreateStaticCollider(synced_, syncedPosition_, syncedRotation_);
    } else {
        SyncPose();
    }
    world.SetEnabled(id_, true);
}

void Collider::OnDisable() {
    PhysicsWorld& world = engine().physics().world();
    world.SetEnabled(id_, false);
}

void Collider::OnDestroy() {
    Release();
    DetachFromBody();
}

void Collider::DetachFromBody() {
    if (Rigidbody* body = body_.get()) body->Detach(*this);
    body_ = nullptr;
}

void Collider::Release() {
    // A second call does nothing, as when the destructor runs after OnDestroy.
    if (id_.isNull()) return;
    engine().physics().world().DestroyCollider(id_);
    id_ = {};
}

void Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    engine().physics().world().SetTrigger(id_, trigger);
}

void Collider::SyncPose() {
    PhysicsWorld& world = engine().physics().world();
    if (!world.IsValid(id_)) return;
    const ColliderSettings s = Settings();
    const ColliderShape& a = s.shape;
    const ColliderShape& b = synced_.shape;
    if (a.type != b.type || a.radius != b.radius || a.height != b.height ||
        !(a.halfExtents == b.halfExtents)) {
        world.SetShape(id_, s.shape);
    }
    if (s.layer != synced_.layer) world.SetLayer(id_, s.layer);
    if (body_) {
        if (s.center != synced_.center || s.rotation != synced_.rotation) {
            world.SetLocalPose(id_, s.center, s.rotation);
        }
    } else {
        const Vector3 position = transform().position();
        const Quaternion rotation = transform().rotation();
        if (s.center != synced_.center) world.SetLocalPose(id_, s.center);
        if (position != syncedPosition_ || rotation != syncedRotation_) {
            world.SetStaticPose(id_, position, rotation);
        }
        syncedPosition_ = position;
        syncedRotation_ = rotation;
    }
    // Saved last, because the comparisons above need the previous values.
    synced_ = s;
}

}  // namespace ma
