#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace ma {

class Scene;
class Engine;

// An object in a scene: a name, a layer (0-31), an active flag, a transform and an ordered list
// of components. It is active in the hierarchy when it and all its parents are active.
class SceneObject : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;
    SceneObject* parent() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component), HooksOf<T>(), typeid(T).hash_code());
        return result;
    }

    // The first component of type T (derived types count) on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (T* t = As<T>(*c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& c : components_) {
            if (T* t = As<T>(*c)) result.push_back(t);
        }
        return result;
    }
    // This object first, then its children depth first in hierarchy order. Inactive objects are
    // skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        Visit(includeInactive, [&](const SceneObject& o) {
            for (const auto& c : o.components_) {
                if (T* t = As<T>(*c)) result.push_back(t);
            }
            return true;
        });
        return result;
    }
    // This object first, then its parents upward.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent()) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Whether any of its components, live or not, handles the calls of a contact that goes on:
    // contacts that go on between objects where none does are not reported at all.
    bool anyComponentHearsStays() const { return (componentHooks_ & Component::kStays) != 0; }

    // Defers destruction of this object and its children to the end of the frame.
    void Destroy();
    // Destroy was called, or the object is being torn down.
    bool destroyPending() const { return destroyQueued_ || tearingDown_; }

    // Depth first over this object and its children; the visitor returns false to stop.
    // Returns false if stopped.
    template <class F>
    bool Visit(bool includeInactive, F&& visitor) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visitor(*this)) return false;
        for (const Transform* child : transform_.children()) {
            if (!child->object().Visit(includeInactive, visitor)) return false;
        }
        return true;
    }

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;

    // The component as a T, or nullptr. A final type is recognised by its exact type, which
    // costs less than a cast that walks the bases: first by the hash of its identity (types that
    // differ there differ), then by the identity itself.
    template <class T>
    static T* As(Component& c) {
        if constexpr (std::is_final_v<T>) {
            static const std::size_t hash = typeid(T).hash_code();
            return c.typeHash_ == hash && typeid(c) == typeid(T) ? static_cast<T*>(&c) : nullptr;
        } else {
            return dynamic_cast<T*>(&c);
        }
    }

    template <class T>
    static unsigned HooksOf() {
        unsigned hooks = 0;
        if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>)
            hooks |= Component::kFrame;
        if constexpr (!std::is_same_v<decltype(&T::OnAfterFrame), void (Component::*)()>)
            hooks |= Component::kAfterFrame;
        if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>)
            hooks |= Component::kPhysicsStep;
        using TriggerCall = void (Component::*)(Collider&);
        using CollisionCall = void (Component::*)(const Collision&);
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerCall> ||
                      !std::is_same_v<decltype(&T::OnTriggerExit), TriggerCall> ||
                      !std::is_same_v<decltype(&T::OnCollisionEnter), CollisionCall> ||
                      !std::is_same_v<decltype(&T::OnCollisionExit), CollisionCall>)
            hooks |= Component::kContacts;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerCall> ||
                      !std::is_same_v<decltype(&T::OnCollisionStay), CollisionCall>)
            hooks |= Component::kContacts | Component::kStays;
        return hooks;
    }

    void Attach(std::unique_ptr<Component> component, unsigned hooks, std::size_t typeHash);
    void MoveUnder(SceneObject* newParent);
    void HierarchyActivityMayHaveChanged(bool wasActiveInHierarchy);
    void RefreshActiveInHierarchy();
    int RootIndex() const;
    void RemoveComponent(Component& component);

    Scene* scene_;
    std::size_t ownIndex_ = 0;
    std::size_t rootIndex_ = 0;  // in the scene's roots, while a root
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool tearingDown_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    unsigned componentHooks_ = 0;  // the hooks of its components, together (or more)
};

// The transform of the object a handle refers to, or nullptr once the object is gone: how a
// component holds on to another object's transform.
inline Transform* TransformOf(const Ref<SceneObject>& object) {
    SceneObject* alive = object.get();
    return alive ? &alive->transform() : nullptr;
}

}  // namespace ma
