#include "platform/Engine.h"

#include <algorithm>

#include "platform/Preferences.h"
#include "platform/camera/CameraSystem.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TweenEngine.h"

namespace ma {

Engine::Engine() : Engine(EngineSettings{}) {}

Engine::Engine(const EngineSettings& settings)
    : scheduler_(time_),
      preferences_(settings.preferencesFile
                       ? std::make_unique<Preferences>(log_, *settings.preferencesFile)
                       : std::make_unique<Preferences>(log_, Preferences::InMemory{})),
      random_(settings.randomSeed),
      physics_(std::make_unique<Physics>(*this)),
      tweens_(std::make_unique<TweenEngine>(&log_)),
      navigation_(std::make_unique<Navigation>()),
      cameraSystem_(std::make_unique<CameraSystem>(*this)),
      persistent_(std::make_unique<Scene>(*this, "Persistent", -1)),
      sceneLoadSeconds_(settings.sceneLoadSeconds) {}

Engine::~Engine() {
    // Scenes go first, while every service their components may touch still exists.
    while (!scenes_.empty()) UnloadScene(*scenes_.back());
    for (SceneObject* root : std::vector<SceneObject*>(persistent_->roots())) DestroyNow(*root);
    persistent_.reset();
}

// ---- Life cycle -------------------------------------------------------------------------------

Engine::LifecycleHold::LifecycleHold(Engine& engine) : engine_(engine) {
    ++engine_.holdDepth_;
}

Engine::LifecycleHold::~LifecycleHold() {
    if (--engine_.holdDepth_ > 0) return;
    std::vector<Ref<SceneObject>> held;
    held.swap(engine_.held_);
    for (const Ref<SceneObject>& ref : held) {
        if (SceneObject* o = ref.get()) engine_.Reconcile(*o);
    }
}

void Engine::Reconcile(SceneObject& root) {
    if (holdDepth_ > 0) {
        held_.emplace_back(&root);
        return;
    }
    std::vector<Ref<SceneObject>> subtree;
    root.Visit(true, [&](const SceneObject& o) {
        subtree.emplace_back(const_cast<SceneObject*>(&o));
        return true;
    });
    for (const Ref<SceneObject>& ref : subtree) {
        SceneObject* o = ref.get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) ReconcileNow(*o->components_[i]);
    }
}

void Engine::Reconcile(Component& component) {
    if (holdDepth_ > 0) {
        held_.emplace_back(&component.object());
        return;
    }
    ReconcileNow(component);
}

void Engine::ReconcileNow(Component& c) {
    if (c.destroyPending_ && !c.live_) return;
    SceneObject& o = *c.object_;
    if (o.activeInHierarchy() && !c.created_ && !c.destroyPending_) {
        c.created_ = true;
        c.OnCreate();
    }
    const bool shouldLive = c.created_ && c.enabled_ && o.activeInHierarchy() && !c.destroyPending_;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        c.OnEnable();
        if (c.live_) {
            if (c.started_) {
                if (c.hooks_ & Component::kFrame) frame_.Add(c);
                if (c.hooks_ & Component::kAfterFrame) afterFrame_.Add(c);
                if (c.hooks_ & Component::kPhysicsStep) physicsStep_.Add(c);
            } else if (!c.startQueued_) {
                c.startQueued_ = true;
                startQueue_.emplace_back(&c);
            }
        }
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        frame_.Remove(c);
        afterFrame_.Remove(c);
        physicsStep_.Remove(c);
        c.OnDisable();
    }
    if (!o.activeInHierarchy()) scheduler_.StopRoutinesOf(c);
}

void Engine::RunFirstFrames() {
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (!c->live_ || c->started_) continue;
        c->started_ = true;
        c->OnFirstFrame();
        if (!c->live_) continue;
        if (c->hooks_ & Component::kFrame) frame_.Add(*c);
        if (c->hooks_ & Component::kAfterFrame) afterFrame_.Add(*c);
        if (c->hooks_ & Component::kPhysicsStep) physicsStep_.Add(*c);
    }
    startQueue_.clear();
}

void Engine::ForgetComponent(Component& c) {
    frame_.Remove(c);
    afterFrame_.Remove(c);
    physicsStep_.Remove(c);
    scheduler_.ForgetOwner(c);
}

// ---- Frame loop -------------------------------------------------------------------------------

void Engine::StepMicros(Micros realDelta) {
    if (realDelta < 0) realDelta = 0;
    ++time_.frameCount_;
    input_.BeginFrame();
    time_.unscaledDelta_ = realDelta;
    time_.unscaledTime_ += realDelta;
    const Micros scaled =
        static_cast<Micros>(static_cast<double>(realDelta) * time_.timeScale_ + 0.5);
    time_.delta_ = scaled;
    time_.time_ += scaled;

    RunFirstFrames();
    time_.physicsAccumulator_ += std::min(scaled, maximumPhysicsDelta_);
    while (time_.physicsAccumulator_ >= time_.fixedStep_) {
        time_.physicsAccumulator_ -= time_.fixedStep_;
        time_.fixedTime_ += time_.fixedStep_;
        PhysicsStep();
        RunFirstFrames();
    }
    pointer_.Update();
    RunFirstFrames();
    frame_.ForEach([](Component& c) { c.OnFrame(); });
    scheduler_.RunDue();
    tweens_->Update(scaled, realDelta);
    navigation_->Update(time_.deltaTime());
    afterFrame_.ForEach([](Component& c) { c.OnAfterFrame(); });
    cameraSystem_->Update(time_.deltaTime());
    FlushDestroys();
    AdvanceLoads(realDelta);
    if (pendingScene_ >= 0) SwitchScene();
}

void Engine::AdvanceLoads(Micros realDelta) {
    if (loads_.empty()) return;
    for (const auto& load : loads_) {
        load->elapsedSeconds_ += static_cast<double>(realDelta) / 1e6;
        const double share =
            sceneLoadSeconds_ > 0 ? load->elapsedSeconds_ / sceneLoadSeconds_ : 1.0;
        load->progress_ = static_cast<float>(std::min(share, 1.0) * 0.9);
    }
    const auto& first = loads_.front();
    if (first->progress_ >= 0.9f && first->allowSceneActivation) {
        const std::shared_ptr<SceneLoadOperation> done = first;
        loads_.erase(loads_.begin());
        pendingScene_ = done->buildIndex_;
        SwitchScene();
        done->progress_ = 1.0f;
        done->done_ = true;
    }
}

void Engine::PhysicsStep() {
    time_.inPhysicsStep_ = true;
    physicsStep_.ForEach([](Component& c) { c.OnPhysicsStep(); });
    physics_->Step(ToSeconds(time_.fixedStep_));
    time_.inPhysicsStep_ = false;
}

void Engine::Run(float seconds, float frameSeconds) {
    const Micros total = ToMicros(seconds);
    const Micros frame = std::max<Micros>(ToMicros(frameSeconds), 1);
    for (Micros done = 0; done < total; done += frame) StepMicros(std::min(frame, total - done));
}

// ---- Scenes -----------------------------------------------------------------------------------

Scene& Engine::CreateScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex));
    return *scenes_.back();
}

Scene& Engine::BuildScene(int buildIndex) {
    const SceneRegistry::Entry* entry = registry_.Find(buildIndex);
    if (!entry) {
        log_.Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return CreateScene("Missing scene " + std::to_string(buildIndex), buildIndex);
    }
    Scene& scene = CreateScene(entry->name, buildIndex);
    {
        LifecycleHold hold(*this);
        entry->build(scene);
        for (SceneObject* root : scene.roots()) held_.emplace_back(root);
    }
    return scene;
}

void Engine::LoadScene(int buildIndex) {
    pendingScene_ = buildIndex;
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(int buildIndex) {
    loads_.push_back(std::make_shared<SceneLoadOperation>(buildIndex));
    return loads_.back();
}

void Engine::SwitchScene() {
    const int index = pendingScene_;
    pendingScene_ = -1;
    while (!scenes_.empty()) UnloadScene(*scenes_.back());
    BuildScene(index);
}

void Engine::UnloadScene(Scene& scene) {
    for (SceneObject* root : std::vector<SceneObject*>(scene.roots())) DestroyNow(*root);
    const auto it = std::find_if(scenes_.begin(), scenes_.end(),
                                 [&](const auto& s) { return s.get() == &scene; });
    if (it != scenes_.end()) scenes_.erase(it);
}

Scene& Engine::activeScene() {
    if (scenes_.empty()) CreateScene("Untitled");
    return *scenes_.back();
}

void Engine::KeepAcrossLoads(SceneObject& object) {
    SceneObject& root = object.transform().root().object();
    if (&root.scene() != persistent_.get()) MoveToScene(root, *persistent_);
}

void Engine::MoveToScene(SceneObject& root, Scene& target) {
    Scene& source = root.scene();
    if (&source == &target) return;
    std::vector<SceneObject*> subtree;
    root.Visit(true, [&](const SceneObject& o) {
        subtree.push_back(const_cast<SceneObject*>(&o));
        return true;
    });
    if (!root.parent()) {
        source.RemoveRoot(root);
        target.AddRoot(root);
    }
    for (SceneObject* o : subtree) target.Adopt(source.Release(*o));
}

// ---- Instantiation and destruction ------------------------------------------------------------

SceneObject& Engine::Instantiate(const Template& recipe, Vector3 position, Quaternion rotation,
                                 Transform* parent) {
    LifecycleHold hold(*this);
    SceneObject& root = Assemble(recipe, parent);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    return root;
}

SceneObject& Engine::Instantiate(const Template& recipe, Transform& parent) {
    LifecycleHold hold(*this);
    return Assemble(recipe, &parent);
}

// Builds the recipe's tree; its creation and enabled calls come when the caller's hold ends.
SceneObject& Engine::Assemble(const Template& recipe, Transform* parent) {
    Scene& scene = parent ? parent->object().scene() : activeScene();
    SceneObject& root = scene.CreateObject(recipe.name, parent ? &parent->object() : nullptr);
    if (recipe.build) recipe.build(root);
    held_.emplace_back(&root);
    return root;
}

void Engine::Destroy(SceneObject& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyObjects_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    destroyComponents_.emplace_back(&component);
}

void Engine::FlushDestroys() {
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (const Ref<Component>& ref : components) {
            if (Component* c = ref.get()) DestroyComponentNow(*c);
        }
        std::vector<Ref<SceneObject>> objects;
        objects.swap(destroyObjects_);
        for (const Ref<SceneObject>& ref : objects) {
            if (SceneObject* o = ref.get()) DestroyNow(*o);
        }
    }
}

void Engine::DestroyComponentNow(Component& c) {
    c.destroyPending_ = true;
    ReconcileNow(c);
    if (c.created_) c.OnDestroy();
    scheduler_.ForgetOwner(c);
    c.object_->RemoveComponent(c);
}

void Engine::DestroyNow(SceneObject& object) {
    std::vector<Ref<SceneObject>> subtree;
    object.Visit(true, [&](const SceneObject& o) {
        subtree.emplace_back(const_cast<SceneObject*>(&o));
        return true;
    });
    for (const Ref<SceneObject>& ref : subtree) {
        SceneObject* o = ref.get();
        if (!o) continue;
        o->destroyPending_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            c.destroyPending_ = true;
            ReconcileNow(c);
        }
    }
    for (const Ref<SceneObject>& ref : subtree) {
        SceneObject* o = ref.get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.created_) c.OnDestroy();
            scheduler_.ForgetOwner(c);
        }
    }
    SceneObject* root = object.destroyPending_ ? &object : nullptr;
    if (!root) return;
    if (root->parent()) {
        root->transform().DetachFromParent();
    } else {
        root->scene().RemoveRoot(*root);
    }
    // Children before parents, so no transform points at a freed parent.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        if (SceneObject* o = it->get()) {
            o->transform().DetachFromParent();
            o->transform().children_.clear();
            auto owned = o->scene().Release(*o);
            owned.reset();
        }
    }
}

// ---- Application events -----------------------------------------------------------------------

template <class F>
void Engine::ForEachLive(F&& f) {
    std::vector<Ref<Component>> live;
    auto collect = [&](Scene& scene) {
        for (SceneObject* root : scene.roots()) {
            root->Visit(false, [&](const SceneObject& o) {
                for (const auto& c : o.components()) {
                    if (c->live_) live.emplace_back(c.get());
                }
                return true;
            });
        }
    };
    for (const auto& scene : scenes_) collect(*scene);
    collect(*persistent_);
    for (const Ref<Component>& ref : live) {
        if (Component* c = ref.get()) f(*c);
    }
}

void Engine::ApplicationPause(bool paused) {
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::ApplicationQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace ma
