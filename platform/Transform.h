#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/PoseListener.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace ma {

class SceneObject;

enum class Space { Self, World };

// Position, rotation and scale of a scene object relative to its parent, and the ordered list
// of its children. World values are derived by walking up the parents. Every write is told to the
// listeners of the transform and of the transforms below it (the physics follows the objects of
// its bodies this way); a subtree without listeners costs nothing extra.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Written(PoseListener::kPosition);
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion r) {
        localRotation_ = r;
        Replain();
        Written(PoseListener::kRotation);
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Replain();
        Written(PoseListener::kScale);
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // Inline for objects at the root, which most asked are.
    Vector3 position() const {
        return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    }
    void SetPosition(Vector3 world);
    Quaternion rotation() const { return parent_ ? RotationUnderParent() : localRotation_; }
    void SetRotation(Quaternion world);
    // Both at once, told to the listeners as one write: what a mover that sets its whole pose
    // every frame does.
    void SetPositionAndRotation(Vector3 world, Quaternion worldRotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the hierarchy (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const {
        return Quaternion::Inverse(rotation()) * world;
    }

    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Translate(Vector3 offset, Space space = Space::Self);

    Transform* parent() const { return parent_; }
    // Re-parents this transform (nullptr: to the scene root). With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_[static_cast<std::size_t>(index)]; }
    const std::vector<Transform*>& children() const { return children_; }
    // The direct child with this name, or nullptr.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // One listener per transform; nullptr removes it.
    void SetPoseListener(PoseListener* listener);
    PoseListener* poseListener() const { return listener_; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class Engine;
    void DetachFromParent();
    void Written(unsigned what) {
        if (listened_ != 0) TellListeners(what);
    }
    void TellListeners(unsigned what);
    Quaternion RotationUnderParent() const;
    void Replain() {
        const Quaternion& r = localRotation_;
        const Vector3& s = localScale_;
        plain_ = r.x == 0.0f && r.y == 0.0f && r.z == 0.0f && r.w == 1.0f && s.x == 1.0f &&
                 s.y == 1.0f && s.z == 1.0f;
    }
    // Adds `change` to the listener counts of this transform and its parents.
    void CountListeners(std::int64_t change);

    SceneObject& owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    // Neither turned nor scaled against its parent (most grouping objects): a point in it is a
    // point of the parent, moved, and its world rotation is the parent's.
    bool plain_ = true;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    PoseListener* listener_ = nullptr;
    // The listeners on this transform and below it.
    std::uint32_t listened_ = 0;
};

}  // namespace ma
