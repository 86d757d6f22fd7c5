#pragma once

#include "platform/Component.h"
#include "platform/Vector3.h"
#include "platform/physics/PhysicsIds.h"
#include "platform/physics/PhysicsTypes.h"

namespace ma {

class Rigidbody;

// A collision shape on a scene object. It moves with the nearest Rigidbody on its object or its
// parents, and follows writes to its object's pose, scale and layer before the body's next step;
// without a body it is static scenery, placed when it becomes enabled (call SyncPose after moving
// static scenery by code, and after changing a collider's configured fields at run time). Its
// layer is its object's layer; the shape scales with the object's world scale.
class Collider : public Component {
public:
    // Configured.
    bool isTrigger = false;
    Vector3 center;

    ~Collider() override;

    Rigidbody* attachedRigidbody() const { return body_.get(); }
    ColliderId id() const { return id_; }
    void SetTrigger(bool trigger);
    // Re-reads the object's pose, scale and layer into the physics world.
    void SyncPose();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The shape at scale 1.
    virtual ColliderShape LocalShape() const = 0;

private:
    friend class Physics;
    friend class Rigidbody;
    ColliderSettings Settings() const;
    void Release();
    void DetachFromBody();

    ColliderId id_;
    Ref<Rigidbody> body_;
    // What the world was last told, so a step with nothing changed writes nothing.
    ColliderSettings synced_;
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
};

}  // namespace ma
