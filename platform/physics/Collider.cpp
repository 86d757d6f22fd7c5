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
}

ColliderSettings Collider::Settings() const {
    ColliderSettings s;
    const Transform& t = transform();
    s.shape = Scaled(LocalShape(), t.lossyScale());
    s.isTrigger = isTrigger;
    s.layer = object().layer();
    s.userData = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(this));
    if (body_) {
        const Transform& bt = body_->transform();
        const Quaternion inverse = Quaternion::Inverse(bt.rotation());
        s.center = inverse * (t.TransformPoint(center) - bt.position());
        s.rotation = inverse * t.rotation();
    } else {
        s.center = Vector3::Scale(t.lossyScale(), center);
    }
    return s;
}

void Collider::OnEnable() {
    PhysicsWorld& world = engine().physics().world();
    Rigidbody* body = object().GetComponentInParent<Rigidbody>();
    if (world.IsValid(id_) && body != body_) Release();
    body_ = body;
    if (!world.IsValid(id_)) {
        const ColliderSettings s = Settings();
        id_ = body_ ? world.CreateCollider(body_->EnsureBody(), s)
                    : world.CreateStaticCollider(s, transform().position(), transform().rotation());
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
}

void Collider::Release() {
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
    world.SetShape(id_, s.shape);
    world.SetLayer(id_, s.layer);
    if (body_) {
        world.SetLocalPose(id_, s.center, s.rotation);
    } else {
        world.SetLocalPose(id_, s.center);
        world.SetStaticPose(id_, transform().position(), transform().rotation());
    }
}

}  // namespace ma
