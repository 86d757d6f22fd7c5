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
        roots_.push_back(&result);
    }
    return result;
}

void Scene::RemoveRoot(SceneObject& object) {
    const auto it = std::find(roots_.begin(), roots_.end(), &object);
    if (it != roots_.end()) roots_.erase(it);
}

int Scene::RootIndexOf(const SceneObject& object) const {
    const auto it = std::find(roots_.begin(), roots_.end(), &object);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    const std::size_t index = object.ownIndex_;
    std::unique_ptr<SceneObject> released = std::move(owned_[index]);
    if (index + 1 != owned_.size()) {
        owned_[index] = std::move(owned_.back());
        owned_[index]->ownIndex_ = index;
    }
    owned_.pop_back();
    return released;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->ownIndex_ = owned_.size();
    owned_.push_back(std::move(object));
}

SceneObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* root : roots_) {
        if (root->name() != first) continue;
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
