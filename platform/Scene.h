#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SceneObject.h"

namespace ma {

class Engine;

// A loaded scene: it owns its objects; the root objects keep their creation order.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // A new object, active, under `parent` (which must be in this scene) or at the root.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // In creation order.
    std::span<SceneObject* const> roots() const;
    std::size_t objectCount() const { return owned_.size(); }

    // The first root object with this name, or a path of names separated by '/'.
    SceneObject* Find(std::string_view path) const;

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (SceneObject* root : roots_) {
            if (!root) continue;
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (SceneObject* root : roots_) {
            if (!root) continue;
            auto found = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    }

private:
    friend class SceneObject;
    friend class Engine;

    void AddRoot(SceneObject& object);
    // Removing the first or the last root costs nothing; any other leaves a hole, closed the next
    // time the roots are read in order. Removing every root of a large scene one by one, from
    // either end, stays linear.
    void RemoveRoot(SceneObject& object);
    int RootIndexOf(const SceneObject& object) const;
    void CloseHoles() const;
    std::unique_ptr<SceneObject> Release(SceneObject& object);
    void Adopt(std::unique_ptr<SceneObject> object);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> owned_;
    // In creation order from first_ on; removed roots leave null holes until CloseHoles, and
    // those before first_ until more than half are.
    mutable std::vector<SceneObject*> roots_;
    mutable std::size_t first_ = 0;
    mutable std::size_t holes_ = 0;
    bool unloading_ = false;
};

}  // namespace ma
