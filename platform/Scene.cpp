/*
 * Owns a scene's objects in owned_ and keeps the parentless ones, in order, in roots_. Each object
 * stores its index in both lists, so removal needs no search. Removing a root leaves a null slot:
 * first_ counts the leading ones and holes_ those further in, until CloseHoles packs the list.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/Engine.h"

namespace ma {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    engine_.HierarchyChanged();
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& result = *object;
    result.ownIndex_ = owned_.size();
    owned_.push_back(std::move(object));
    if (parent) {
        result.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&result.transform_);
        result.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        AddRoot(result);
    }
    return result;
}

// The span points into roots_, so adding or removing a root, or a later packing, can invalidate it
// or leave a null in it.
std::span<SceneObject* const> Scene::roots() const {
    CloseHoles();
    return {roots_.data() + first_, roots_.size() - first_};
}

void Scene::AddRoot(SceneObject& object) {
    object.rootIndex_ = roots_.size();
    roots_.push_back(&object);
}

void Scene::RemoveRoot(SceneObject& object) {
    const std::size_t index = object.rootIndex_;
    // The stored index may be stale or belong to an object that is no root, so the slot itself
    // decides.
    if (index >= roots_.size() || roots_[index] != &object) return;
    roots_[index] = nullptr;
    if (index + 1 == roots_.size()) {
        roots_.pop_back();
    } else if (index == first_) {
        ++first_;
    } else {
        // With roots A, B, C, removing B leaves one hole; removing A then moves first_ past both
        // slots and brings holes_ back to 0.
        ++holes_;
        return;
    }
    // Holes that now lead or trail are no longer inside.
    while (first_ < roots_.size() && !roots_[first_]) {
        ++first_;
        --holes_;
    }
    while (roots_.size() > first_ && !roots_.back()) {
        roots_.pop_back();
        --holes_;
    }
    if (first_ == roots_.size()) {
        roots_.clear();
        first_ = 0;
    }
}

int Scene::RootIndexOf(const SceneObject& object) const {
    CloseHoles();
    const std::size_t index = object.rootIndex_;
    return index < roots_.size() && roots_[index] == &object ? static_cast<int>(index - first_)
                                                             : -1;
}

void Scene::CloseHoles() const {
    // A lead of holes is closed once it outgrows the rest.
    if (holes_ == 0 && first_ * 2 <= roots_.size()) return;
    // Packing keeps the order of the roots and must renew each rootIndex_, which RemoveRoot and
    // RootIndexOf rely on.
    std::size_t out = 0;
    for (std::size_t i = first_; i < roots_.size(); ++i) {
        SceneObject* root = roots_[i];
        if (!root) continue;
        root->rootIndex_ = out;
        roots_[out++] = root;
    }
    roots_.resize(out);
    first_ = 0;
    holes_ = 0;
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    const std::size_t index = object.ownIndex_;
    std::unique_ptr<SceneObject> released = std::move(owned_[index]);
    // The last object fills the gap, so owned_ keeps no order. When the released object is itself
    // last, its slot is already null and must not be dereferenced.
    if (index + 1 != owned_.size()) {
        owned_[index] = std::move(owned_.back());
        owned_[index]->ownIndex_ = index;
    }
    owned_.pop_back();
    return released;
}

// Only ownership and scene_ change here; roots_, the parent and the children stay as they are.
void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->ownIndex_ = owned_.size();
    owned_.push_back(std::move(object));
}

SceneObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // This walks roots_ unpacked, hence the null test. If the rest of the path fails under one
    // root, the next root of that name is tried.
    for (SceneObject* root : roots_) {
        if (!root || root->name() != first) continue;
        Transform* t = &root->transform();
        std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
        while (t && !rest.empty()) {
            const auto next = rest.find('/');
            t = t->Find(rest.substr(0, next));
            rest = next == std::string_view::npos ? "" : rest.substr(next + 1);
        }
        if (t) return &t->object();
    }
    return nullptr;
}

}  // namespace ma
