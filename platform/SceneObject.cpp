/*
 * Keeps an object's activity, hook mask and place in the hierarchy in step, and tells the engine
 * when a change may affect what runs. Activity in the hierarchy is cached on each object, so a
 * change is pushed down the subtree first, and the engine reconciles only if this object's own
 * cached flag flipped. Components are owned here, and a new one is fully linked before the engine
 * sees it.
 */
#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Scene.h"

namespace ma {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

Engine& SceneObject::engine() const {
    return scene_->engine();
}

SceneObject* SceneObject::parent() const {
    return transform_.parent() ? &transform_.parent()->object() : nullptr;
}

void SceneObject::SetLayer(int layer) {
    // Compares after clamping: setting 40 stores 31, and setting 40 again changes nothing, so the
    // listener is not told twice.
    const int clamped = std::clamp(layer, 0, 31);
    if (clamped == layer_) return;
    layer_ = clamped;
    if (PoseListener* listener = transform_.listener_) {
        listener->OnPoseWritten(transform_, PoseListener::kLayer);
    }
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy_;
    activeSelf_ = active;
    HierarchyActivityMayHaveChanged(was);
}

// Reads the parent's cached flag, which must already be up to date; that is why each object is
// settled before its children.
void SceneObject::RefreshActiveInHierarchy() {
    const SceneObject* p = parent();
    activeInHierarchy_ = activeSelf_ && (!p || p->activeInHierarchy_);
    for (Transform* child : transform_.children()) child->object().RefreshActiveInHierarchy();
}

void SceneObject::HierarchyActivityMayHaveChanged(bool wasActiveInHierarchy) {
    RefreshActiveInHierarchy();
    if (activeInHierarchy_ != wasActiveInHierarchy) engine().Reconcile(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component, unsigned hooks,
                         std::size_t typeHash) {
    Component& c = *component;
    c.object_ = this;
    c.typeHash_ = typeHash;
    c.hooks_ = hooks;
    componentHooks_ |= hooks;
    components_.push_back(std::move(component));
    engine().HierarchyChanged();
    // Outside a hold, on a live object, the creation and enabled hooks run right here.
    c.adding_ = true;
    engine().Reconcile(c);
    c.adding_ = false;
}

void SceneObject::RemoveComponent(Component& component) {
    const auto it = std::find_if(components_.begin(), components_.end(),
                                 [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return;
    components_.erase(it);
    // Another component may share the removed one's hooks, so the mask is rebuilt from those left
    // instead of clearing bits.
    componentHooks_ = 0;
    for (const auto& c : components_) componentHooks_ |= c->hooks_;
}

void SceneObject::MoveUnder(SceneObject* newParent) {
    engine().HierarchyChanged();
    if (newParent && newParent->scene_ != scene_)
        scene_->engine().MoveToScene(*this, *newParent->scene_);
    if (transform_.parent_) {
        transform_.DetachFromParent();
    } else {
        // An object without a parent stands in its scene's root list, so it leaves that list
        // instead.
        scene_->RemoveRoot(*this);
    }
    if (newParent) {
        transform_.parent_ = &newParent->transform_;
        newParent->transform_.children_.push_back(&transform_);
        if (transform_.listened_ != 0) {
            newParent->transform_.CountListeners(static_cast<std::int64_t>(transform_.listened_));
        }
    } else {
        scene_->AddRoot(*this);
    }
}

int SceneObject::RootIndex() const {
    return scene_->RootIndexOf(*this);
}

void SceneObject::Destroy() {
    engine().Destroy(*this);
}

}  // namespace ma
