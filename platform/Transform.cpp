/*
 * Converts poses between local and world space and keeps listeners informed of changes. World
 * setters bring the value into the parent's space and store it there. The walks trust plain_ to
 * skip rotation and scale, so a write to either local field needs Replain before the next read.
 * Setters end in Written, which finds listeners through the listened_ counts; these must stay
 * right along the whole parent chain.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/SceneObject.h"

namespace ma {

namespace {
// A zero scale has no inverse, so that axis gives 0 instead of infinity: (2, 0, 4) becomes (0.5,
// 0, 0.25).
Vector3 SafeInverse(Vector3 s) {
    auto inv = [](float v) { return v == 0.0f ? 0.0f : 1.0f / v; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}
}  // namespace

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Written(PoseListener::kPosition);
}

Quaternion Transform::RotationUnderParent() const {
    return plain_ ? parent_->rotation() : parent_->rotation() * localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    // Solves parent * local = world for local, which is why the inverse stands on the left.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
    Replain();
    Written(PoseListener::kRotation);
}

void Transform::SetPositionAndRotation(Vector3 world, Quaternion worldRotation) {
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(world);
        localRotation_ = Quaternion::Inverse(parent_->rotation()) * worldRotation;
    } else {
        localPosition_ = world;
        localRotation_ = worldRotation;
    }
    Replain();
    Written(PoseListener::kPosition | PoseListener::kRotation);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Up the parents, each placing the point in its own parent's space.
    Vector3 point = local;
    for (const Transform* t = this; t; t = t->parent_) {
        // Scale comes first, then rotation, then the move: with scale 2, no rotation and position
        // (5, 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
        point = t->plain_
                    ? t->localPosition_ + point
                    : t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, point);
    }
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The recursion reaches the root first, so the outermost transform is undone first; each level
    // then reverses the move, the rotation and the scale in that order.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    if (plain_) return inParent - localPosition_;
    return Vector3::Scale(SafeInverse(localScale_),
                          Quaternion::Inverse(localRotation_) * (inParent - localPosition_));
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        // A turn multiplied on the right acts about the object's own axes, on the left about the
        // world's. Normalizing keeps rounding errors from building up over repeated turns.
        SetLocalRotation((localRotation_ * turn).normalized());
    } else {
        SetRotation((turn * rotation()).normalized());
    }
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        SetLocalRotation((localRotation_ * turn).normalized());
    } else {
        SetRotation((turn * rotation()).normalized());
    }
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    // Must run before parent_ is cleared, since the old parents are reached through it. This
    // transform keeps its own count, because the listeners below it move along with it.
    if (listened_ != 0) parent_->CountListeners(-static_cast<std::int64_t>(listened_));
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetPoseListener(PoseListener* listener) {
    if (listener == listener_) return;
    // Swapping one listener for another gives 0, so the counts along the parents change only when
    // one is added or removed.
    const std::int64_t change = (listener ? 1 : 0) - (listener_ ? 1 : 0);
    listener_ = listener;
    if (change != 0) CountListeners(change);
}

void Transform::CountListeners(std::int64_t change) {
    for (Transform* t = this; t; t = t->parent_) {
        t->listened_ = static_cast<std::uint32_t>(static_cast<std::int64_t>(t->listened_) + change);
    }
}

void Transform::TellListeners(unsigned what) {
    if (listener_) listener_->OnPoseWritten(*this, what);
    // Its own listener is the only one here: nothing below to walk.
    if (listened_ == (listener_ ? 1u : 0u)) return;
    // A parent that turns or scales moves its children too.
    const unsigned below = what | PoseListener::kPosition;
    for (Transform* child : children_) {
        if (child->listened_ != 0) child->TellListeners(below);
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A transform placed under itself or its own descendant would close a loop, and the walks up
    // the parents would never end.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;
    // The world values are taken while the old parent still applies; after MoveUnder they would be
    // derived from the new one.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = owner_.activeInHierarchy();
    owner_.MoveUnder(newParent ? &newParent->object() : nullptr);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        // Divides per axis by the new parent's scale: world scale 2 under a parent of scale 4
        // gives 0.5.
        localScale_ = Vector3::Scale(worldScale, SafeInverse(parentScale));
        Replain();
    }
    // Needed in both cases: kept local values mean a changed world pose, and the scale above was
    // stored without telling anyone.
    Written(PoseListener::kPosition | PoseListener::kRotation | PoseListener::kScale);
    owner_.HierarchyActivityMayHaveChanged(wasActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform itself, so it counts as its own child.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->object().name() == name) return child;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_.RootIndex();
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The size is taken after the erase, so the index counts positions among the other siblings;
    // with three children, 5 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0));
}

}  // namespace ma
