/*
 * Runs the frame loop and the life of scenes, objects and components. StepMicros advances the
 * clocks, calls the hooks and services in a fixed order, and leaves queued destruction and scene
 * changes to the end of the frame. Reconcile compares a component's flags with the state of its
 * object and makes the create, enable and disable calls that are due; a LifecycleHold delays this
 * until a tree is built. Hooks may destroy or add objects while a list is being worked through, so
 * pending work is kept as Refs that are tested for null before use.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/Preferences.h"
#include "platform/camera/CameraSystem.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TweenEngine.h"

namespace ma {

Engine::Engine() : Engine(EngineSettings{}) {}

// Without a file the preferences stay in memory, and the read-only flag matters only when there is
// one. A negative maximumFrameSeconds becomes 0, which StepMicros takes as no limit. The
// persistent scene is kept apart from scenes_, so scene switches leave it alone.
Engine::Engine(const EngineSettings& settings)
    : scheduler_(time_),
      preferences_(!settings.preferencesFile
                       ? std::make_unique<Preferences>(log_, Preferences::InMemory{})
                   : settings.preferencesReadOnly
                       ? std::make_unique<Preferences>(log_, *settings.preferencesFile,
                                                       Preferences::ReadOnly{})
                       : std::make_unique<Preferences>(log_, *settings.preferencesFile)),
      random_(settings.randomSeed),
      physics_(std::make_unique<Physics>(*this)),
      tweens_(std::make_unique<TweenEngine>(&log_)),
      navigation_(std::make_unique<Navigation>()),
      cameraSystem_(std::make_unique<CameraSystem>(*this)),
      persistent_(std::make_unique<Scene>(*this, "Persistent", -1)),
      sceneLoadSeconds_(settings.sceneLoadSeconds),
      maximumFrame_(std::max<Micros>(ToMicros(settings.maximumFrameSeconds), 0)),
      simulatedClock_(settings.simulatedClockStart.has_value()) {
    if (settings.simulatedClockStart) clock_.Set(*settings.simulatedClockStart);
}

Engine::~Engine() {
    // Scenes go first, while every service their components may touch still exists; teardown
    // hooks may still make objects, in a new scene too.
    while (!scenes_.empty() || !persistent_->roots().empty()) {
        while (!scenes_.empty()) UnloadScene(*scenes_.back());
        DestroyRoots(*persistent_);
    }
    persistent_.reset();
}

// ---- Life cycle -------------------------------------------------------------------------------

Engine::LifecycleHold::LifecycleHold(Engine& engine) : engine_(engine) {
    ++engine_.holdDepth_;
}

Engine::LifecycleHold::~LifecycleHold() {
    // Holds nest, and only the outermost one releases the queue. The list is swapped out first
    // because the hooks run below may open a hold of their own and add to held_.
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
    // The subtree is collected before any hook runs, since hooks may change the hierarchy.
    // Components are then walked by index, so one that a hook appends is reached as well.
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
    // A component marked for destruction that is not live has no enable or disable call left to
    // receive.
    if (c.destroyPending_ && !c.live_) return;
    SceneObject& o = *c.object_;
    // Creation depends on the object being active, not on the component being enabled, so a
    // disabled component still gets OnCreate. The flag is set before the call, here and for live_
    // below, so that a hook leading back into this method does not trigger the same call again.
    if (o.activeInHierarchy() && !c.created_ && !c.destroyPending_) {
        c.created_ = true;
        c.OnCreate();
    }
    const bool shouldLive = c.created_ && c.enabled_ && o.activeInHierarchy() && !c.destroyPending_;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        c.OnEnable();
        // OnEnable may have disabled the component again, which clears live_ through a nested
        // call; it must not join the lists then.
        if (c.live_) {
            // A component that has had its first frame rejoins the lists at once. A new one waits
            // in startQueue_, and startQueued_ keeps it from being queued twice when it is
            // switched off and on before its turn.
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
    // Routines are stopped here when the object goes inactive; disabling just the component does
    // not stop them.
    if (!o.activeInHierarchy()) scheduler_.StopRoutinesOf(c);
}

void Engine::RunFirstFrames() {
    // Walked by index because OnFirstFrame may enable further components, which append to the
    // queue and get their first frame in this same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        // A component disabled while waiting drops out. As startQueued_ is already cleared,
        // enabling it later queues it again.
        if (!c->live_ || c->started_) continue;
        c->started_ = true;
        c->OnFirstFrame();
        // If OnFirstFrame disabled the component, it joins the lists when it is next enabled,
        // because started_ is now set.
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
    // A negative delta counts as zero, so time does not run backwards.
    if (realDelta < 0) realDelta = 0;
    ++time_.frameCount_;
    input_.BeginFrame();
    time_.unscaledDelta_ = realDelta;
    time_.unscaledTime_ += realDelta;
    if (simulatedClock_) clock_.Advance(static_cast<double>(realDelta) / 1e6);
    // The limit and the time scale affect game time only. With a limit of 100'000, a scale of 0.5
    // and a real delta of 500'000, time_ moves by 50'000 but unscaledTime_ by the full 500'000.
    // Adding 0.5 before the cast rounds to the nearest microsecond.
    const Micros limited = maximumFrame_ > 0 ? std::min(realDelta, maximumFrame_) : realDelta;
    const Micros scaled =
        static_cast<Micros>(static_cast<double>(limited) * time_.timeScale_ + 0.5);
    time_.delta_ = scaled;
    time_.time_ += scaled;

    // Components enabled since the last pass get their first frame before any physics or frame
    // hook sees them. The later calls do the same for those enabled by a physics step or by the
    // pointer update.
    RunFirstFrames();
    time_.physicsAccumulator_ += scaled;
    // Physics runs in whole fixed steps and carries the rest over: with a step of 20'000, a frame
    // of 50'000 runs two steps and leaves 10'000 for the next frame. The loop relies on a
    // fixedStep_ above zero to end.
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
    // Comes after routines, tweens and navigation, so these hooks see what those changed; the
    // camera updates last and sees it all.
    afterFrame_.ForEach([](Component& c) { c.OnAfterFrame(); });
    cameraSystem_->Update(time_.deltaTime());
    // Objects queued with Destroy last until here, after the frame's hooks. Scene changes follow,
    // when no component list is being walked.
    FlushDestroys();
    AdvanceLoads(realDelta);
    if (pendingScene_ >= 0) SwitchScene();
}

void Engine::AdvanceLoads(Micros realDelta) {
    if (loads_.empty()) return;
    for (const auto& load : loads_) {
        load->elapsedSeconds_ += static_cast<double>(realDelta) / 1e6;
        // Loading is timed, and progress stops at 0.9 until activation. With sceneLoadSeconds_ at
        // 2, one second gives 0.45; with 0, the load is ready at its first update.
        const double share =
            sceneLoadSeconds_ > 0 ? load->elapsedSeconds_ / sceneLoadSeconds_ : 1.0;
        load->progress_ = static_cast<float>(std::min(share, 1.0) * 0.9);
    }
    const auto& first = loads_.front();
    // Only the oldest load can activate, at most one per frame, so a front load with
    // allowSceneActivation off holds back those behind it.
    if (first->progress_ >= 0.9f && first->allowSceneActivation) {
        // The copy keeps the operation alive, as erasing the entry leaves the reference named
        // first dangling. It is erased before the switch because hooks may start further loads.
        const std::shared_ptr<SceneLoadOperation> done = first;
        loads_.erase(loads_.begin());
        pendingScene_ = done->buildIndex_;
        SwitchScene();
        // Set only after the switch, so code waiting on the operation finds the new scene in
        // place.
        done->progress_ = 1.0f;
        done->done_ = true;
    }
}

void Engine::PhysicsStep() {
    time_.inPhysicsStep_ = true;
    // The hooks run before the simulation step, so what they change takes effect in that same
    // step.
    physicsStep_.ForEach([](Component& c) { c.OnPhysicsStep(); });
    physics_->Step(ToSeconds(time_.fixedStep_));
    time_.inPhysicsStep_ = false;
}

void Engine::Run(float seconds, float frameSeconds) {
    const Micros total = ToMicros(seconds);
    // At least one microsecond, or a frame length of zero would never reach the total. The last
    // frame is cut to fit: Run(1, 0.375) steps 375'000, 375'000 and 250'000.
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
        // An unknown index still yields an empty scene, so callers get a valid reference.
        log_.Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return CreateScene("Missing scene " + std::to_string(buildIndex), buildIndex);
    }
    Scene& scene = CreateScene(entry->name, buildIndex);
    {
        // The hold keeps hooks back until the whole scene is built, so an OnCreate can find
        // objects built after its own. It ends with this block, so unless an outer hold is open
        // the hooks have run when the scene is returned.
        LifecycleHold hold(*this);
        entry->build(scene);
        for (SceneObject* root : scene.roots()) held_.emplace_back(root);
    }
    return scene;
}

void Engine::LoadScene(int buildIndex) {
    // Takes effect at the end of StepMicros. A second call before then replaces the first, and a
    // negative index counts as no request.
    pendingScene_ = buildIndex;
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(int buildIndex) {
    loads_.push_back(std::make_shared<SceneLoadOperation>(buildIndex));
    return loads_.back();
}

void Engine::SwitchScene() {
    const int index = pendingScene_;
    // Cleared before any hook runs, so a LoadScene called while scenes unload or build is kept for
    // a later switch instead of being wiped.
    pendingScene_ = -1;
    while (!scenes_.empty()) UnloadScene(*scenes_.back());
    BuildScene(index);
}

void Engine::UnloadScene(Scene& scene) {
    // Freeing a scene in the middle of a teardown would pull objects from under it, so the request
    // waits for EndTeardown.
    if (teardownDepth_ > 0) {
        pendingUnloads_.push_back(&scene);
        return;
    }
    // A hook that unloads its own scene has the request deferred; EndTeardown then calls back in
    // while DestroyRoots is still looping, and this check stops it.
    if (scene.unloading_) return;
    scene.unloading_ = true;
    DestroyRoots(scene);
    scene.unloading_ = false;
    const auto it = std::find_if(scenes_.begin(), scenes_.end(),
                                 [&](const auto& s) { return s.get() == &scene; });
    // The persistent scene is not in scenes_, so unloading it empties it but keeps the scene
    // itself.
    if (it != scenes_.end()) scenes_.erase(it);
}

void Engine::DestroyRoots(Scene& scene) {
    // Teardown hooks may make new objects in the scene: they go too.
    while (!scene.roots().empty()) DestroyNow(*scene.roots().front());
}

Scene& Engine::activeScene() {
    // The newest scene is the active one; one is made when none exists, so this never fails for
    // lack of a scene.
    if (scenes_.empty()) CreateScene("Untitled");
    return *scenes_.back();
}

void Engine::KeepAcrossLoads(SceneObject& object) {
    // The whole tree moves, even when a child is passed, since a parent and its children must not
    // end up in different scenes.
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
    // Only a parentless object is listed among a scene's roots. Ownership is separate and passes
    // object by object below.
    if (!root.parent()) {
        source.RemoveRoot(root);
        target.AddRoot(root);
    }
    for (SceneObject* o : subtree) target.Adopt(source.Release(*o));
}

// ---- Instantiation and destruction ------------------------------------------------------------

SceneObject& Engine::Instantiate(const Template& recipe, Vector3 position, Quaternion rotation,
                                 Transform* parent) {
    // The hold outlasts the two setters, so OnCreate and OnEnable already see the final position
    // and rotation.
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
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyObjects_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    // Set at once, not at the flush, so that no Reconcile in between creates or enables the
    // component.
    component.destroyPending_ = true;
    destroyComponents_.emplace_back(&component);
}

void Engine::FlushDestroys() {
    // Hooks may queue more destruction, so both lists are swapped out and the rounds go on until
    // nothing is left.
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
    // teardown_ counts the stages: 0 is untouched, 1 has had its disabled call, 2 its destroyed
    // call. Any other value than 0 means a teardown is already handling this component.
    if (c.teardown_ != 0) return;
    ++teardownDepth_;
    c.teardown_ = 1;
    c.destroyPending_ = true;
    ReconcileNow(c);
    c.teardown_ = 2;
    // OnDestroy pairs with OnCreate: a component whose object was never active gets neither.
    if (c.created_) c.OnDestroy();
    scheduler_.ForgetOwner(c);
    c.object_->RemoveComponent(c);
    EndTeardown();
}

// Teardown hooks may change what is under the root: rounds of disabled calls, then destroyed
// calls, over the subtree as it stands, until a round leaves the hierarchy as it found it. What
// came in during the disabled calls gets its own before any destroyed call.
void Engine::DestroyNow(SceneObject& root) {
    if (root.tearingDown_) return;
    ++teardownDepth_;
    std::vector<Ref<SceneObject>> reached;
    std::vector<Ref<SceneObject>> subtree;
    for (;;) {
        const std::uint64_t collectedAt = hierarchyVersion_;
        subtree.clear();
        root.Visit(true, [&](const SceneObject& o) {
            subtree.emplace_back(const_cast<SceneObject*>(&o));
            return true;
        });
        TearDownPass(root, subtree, collectedAt, 1, reached);
        // If an OnDisable attaches a new child, the version differs and the subtree is collected
        // again. The next stage 1 pass skips components already at 1 and reaches just the new
        // ones.
        if (hierarchyVersion_ != collectedAt) continue;  // disable what came in first
        TearDownPass(root, subtree, collectedAt, 2, reached);
        if (hierarchyVersion_ == collectedAt) break;
    }
    if (root.parent()) {
        root.transform().DetachFromParent();
    } else {
        root.scene().RemoveRoot(root);
    }
    // Unlink the whole subtree first, so no transform points at a freed one while the
    // components' destructors run.
    for (const Ref<SceneObject>& ref : subtree) {
        if (SceneObject* o = ref.get()) {
            o->transform().parent_ = nullptr;
            o->transform().children_.clear();
        }
    }
    for (const Ref<SceneObject>& ref : subtree) {
        if (SceneObject* o = ref.get()) o->scene().Release(*o).reset();
    }
    // References to the freed objects are null by now, so this deals with those that hooks moved
    // out.
    Revive(reached);
    EndTeardown();
}

// Stage 1 gives disabled calls, stage 2 destroyed calls, to components of the subtree that are
// still under the root and have had the stage before.
void Engine::TearDownPass(SceneObject& root, const std::vector<Ref<SceneObject>>& subtree,
                          std::uint64_t collectedAt, std::uint8_t stage,
                          std::vector<Ref<SceneObject>>& reached) {
    // While the version is unchanged the collected list still holds, which saves a walk up the
    // parents for each object.
    const auto under = [&](const SceneObject& o) {
        return hierarchyVersion_ == collectedAt || o.transform().IsChildOf(root.transform());
    };
    for (const Ref<SceneObject>& ref : subtree) {
        SceneObject* o = ref.get();
        if (!o || !under(*o)) continue;
        if (!o->tearingDown_) {
            o->tearingDown_ = true;
            reached.emplace_back(o);
        }
        for (std::size_t i = 0; i < o->components_.size() && under(*o); ++i) {
            Component& c = *o->components_[i];
            // Stage 2 passes over a component still at 0, so one added late cannot get OnDestroy
            // ahead of its disabled call.
            if (c.teardown_ != stage - 1) continue;
            c.teardown_ = stage;
            if (stage == 1) {
                c.destroyPending_ = true;
                // Called directly, since Reconcile would only queue the object if a hold were
                // open.
                ReconcileNow(c);
            } else {
                if (c.created_) c.OnDestroy();
                scheduler_.ForgetOwner(c);
            }
        }
    }
}

// Objects that teardown hooks moved out from under the root live on: components that had only
// their disabled calls come back; those that had their destroyed calls too are removed.
void Engine::Revive(const std::vector<Ref<SceneObject>>& reached) {
    std::vector<Ref<Component>> back;
    for (const Ref<SceneObject>& ref : reached) {
        SceneObject* o = ref.get();
        if (!o) continue;
        o->tearingDown_ = false;
        auto& components = o->components_;
        for (std::size_t i = 0; i < components.size();) {
            Component& c = *components[i];
            if (c.teardown_ == 2) {
                components.erase(components.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (c.teardown_ == 1) {
                c.teardown_ = 0;
                // Goes back to whether the component itself was queued for destruction; such a
                // request still stands.
                c.destroyPending_ = c.destroyQueued_;
                back.emplace_back(&c);
            }
            ++i;
        }
    }
    // Hooks run only after the flags are restored everywhere, and no component list is being
    // walked by then.
    for (const Ref<Component>& ref : back) {
        if (Component* c = ref.get()) Reconcile(*c);
    }
}

void Engine::EndTeardown() {
    if (--teardownDepth_ > 0 || pendingUnloads_.empty()) return;
    std::vector<Scene*> pending;
    pending.swap(pendingUnloads_);
    for (Scene* scene : pending) {
        // The pointer is only compared until it is found among the loaded scenes, because the
        // scene may be gone: one queued twice is freed by the first round and skipped in the
        // second.
        const bool loaded = scene == persistent_.get() ||
                            std::any_of(scenes_.begin(), scenes_.end(),
                                        [&](const auto& s) { return s.get() == scene; });
        if (loaded) UnloadScene(*scene);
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
    // The list is complete before the first call, so callbacks may load scenes or destroy objects.
    // A component that an earlier callback disabled is still called; a destroyed one is not.
    for (const Ref<Component>& ref : live) {
        if (Component* c = ref.get()) f(*c);
    }
}

void Engine::ApplicationPause(bool paused) {
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::ApplicationQuit() {
    // This only notifies; the scenes stay loaded until they are unloaded or the engine is
    // destroyed.
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace ma
