#pragma once

#include <memory>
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
    const std::vector<SceneObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return owned_.size(); }

    // The first root object with this name, or a path of names separated by '/'.
    SceneObject* Find(std::string_view path) const;

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (SceneObject* root : roots_) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (SceneObject* root : roots_) {
            auto found = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    }

private:
    friend class SceneObject;
    friend class Engine;

    void AddRoot(SceneObject& object) { roots_.push_back(&object); }
    void RemoveRoot(SceneObject& object);
    int RootIndexOf(const SceneObject& object) const;
    std::unique_ptr<SceneObject> Release(SceneObject& object);
    void Adopt(std::unique_ptr<SceneObject> object);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> owned_;
    std::vector<SceneObject*> roots_;
    bool unloading_ = false;
};

}  // namespace ma
