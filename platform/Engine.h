#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AssetStore.h"
#include "platform/Device.h"
#include "platform/GameTime.h"
#include "platform/HookList.h"
#include "platform/Input.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoadOperation.h"
#include "platform/SceneRegistry.h"
#include "platform/Scheduler.h"
#include "platform/Template.h"
#include "platform/Vector3.h"
#include "platform/ui/PointerDispatch.h"
#include "platform/ui/Screen.h"

namespace ma {

class Camera;
class CameraSystem;
class Navigation;
class Physics;
class Preferences;
class TweenEngine;

struct EngineSettings {
    // Where preferences are kept; none: in memory only (tests that don't care about the file).
    std::optional<std::filesystem::path> preferencesFile;
    // The file is read but never written (Preferences::ReadOnly).
    bool preferencesReadOnly = false;
    std::uint64_t randomSeed = 20261222;
    // How long an asynchronous scene load takes, in real seconds, before it may activate.
    float sceneLoadSeconds = 0.1f;
    // The longest frame game time and physics follow, in real seconds; a longer frame advances
    // both by this much times the time scale, while real time advances in full. 0: no limit
    // (time is exact). A front end that runs on the wall clock sets it against stalls.
    float maximumFrameSeconds = 0;
    // Set: the local clock (and the UTC time read from it) starts at this moment and advances
    // with the frames' real time only, so a run does not depend on when it happens.
    std::optional<DateTime> simulatedClockStart;
};

// The engine layer's root: the loaded scenes, the clocks and the frame loop, and the services
// game code reaches through its components.
//
// One frame, in order: the pointer state is latched; due first-frame calls; physics steps for
// the scaled time that has accumulated (each: physics-step calls, then the simulation and its
// contact calls); pointer press, drag and release calls; per-frame calls; due scheduled calls
// and resumed routines; tweens; navigation agents move; after-per-frame calls; the cameras
// settle (virtual cameras, then what renderers are seen); deferred destroys; a pending scene
// switch. Game time and physics time advance together; physics runs the whole fixed steps that
// fit.
//
// Tearing an object down (a deferred destroy, an unload): every component under it gets its
// disabled calls, then its destroyed calls, each once. What its hooks put under it goes with it;
// what they moved out lives on. A scene unloaded from inside a teardown goes once that ends.
class Engine {
public:
    Engine();
    explicit Engine(const EngineSettings& settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Log& log() { return log_; }
    AssetStore& assets() { return assets_; }
    SceneRegistry& sceneRegistry() { return registry_; }
    Preferences& preferences() { return *preferences_; }
    Random& random() { return random_; }
    LocalClock& clock() { return clock_; }
    Input& input() { return input_; }
    PointerDispatch& pointer() { return pointer_; }
    Device& device() { return device_; }
    Physics& physics() { return *physics_; }
    TweenEngine& tweens() { return *tweens_; }
    Navigation& navigation() { return *navigation_; }
    CameraSystem& cameraSystem() { return *cameraSystem_; }
    Screen& screen() { return screen_; }
    // The live cameras, in the order they became live; kept by the cameras themselves.
    std::vector<Camera*>& liveCameras() { return liveCameras_; }

    // Advances one frame of the given real length.
    void Step(float seconds) { StepMicros(ToMicros(seconds)); }
    void StepMicros(Micros realDelta);
    // Steps frames of `frameSeconds` until `seconds` of real time have passed.
    void Run(float seconds, float frameSeconds = 0.02f);

    // Scenes. Building one runs its builder with lifecycle calls held back, then gives every
    // component its creation and enabled calls before any first-frame call.
    Scene& CreateScene(std::string name, int buildIndex = -1);
    Scene& BuildScene(int buildIndex);
    // Replaces every loaded scene (the persistent one stays) at the end of the current frame.
    void LoadScene(int buildIndex);
    // Starts loading a scene in the background; it replaces the loaded scenes once loaded and
    // allowed to activate. Several loads may run; they activate in the order they were started.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
    // Tears the scene's objects down now, with any made there meanwhile, and drops the scene.
    void UnloadScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // The most recently loaded scene, where new objects go by default.
    Scene& activeScene();
    // Objects moved here survive scene loads.
    Scene& persistentScene() { return *persistent_; }
    void KeepAcrossLoads(SceneObject& object);

    SceneObject& Instantiate(const Template& recipe, Vector3 position = Vector3::zero(),
                             Quaternion rotation = Quaternion::identity(),
                             Transform* parent = nullptr);
    SceneObject& Instantiate(const Template& recipe, Transform& parent);

    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& scene : scenes_) {
            if (T* t = scene->FindComponent<T>(includeInactive)) return t;
        }
        return persistent_->FindComponent<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> result;
        for (const auto& scene : scenes_) scene->FindComponents(result, includeInactive);
        persistent_->FindComponents(result, includeInactive);
        return result;
    }

    void ApplicationPause(bool paused);
    void ApplicationQuit();

    // Holds back creation and enabled calls while a builder or recipe assembles objects.
    class LifecycleHold {
    public:
        explicit LifecycleHold(Engine& engine);
        ~LifecycleHold();
        LifecycleHold(const LifecycleHold&) = delete;
        LifecycleHold& operator=(const LifecycleHold&) = delete;

    private:
        Engine& engine_;
    };

    std::size_t liveFrameComponents() const { return frame_.size(); }

private:
    friend class SceneObject;
    friend class Component;
    friend class Scene;

    void Reconcile(SceneObject& root);
    void Reconcile(Component& component);
    void ReconcileNow(Component& component);
    void RunFirstFrames();
    void PhysicsStep();
    void FlushDestroys();
    void DestroyNow(SceneObject& root);
    void TearDownPass(SceneObject& root, const std::vector<Ref<SceneObject>>& subtree,
                      std::uint64_t collectedAt, std::uint8_t stage,
                      std::vector<Ref<SceneObject>>& reached);
    void Revive(const std::vector<Ref<SceneObject>>& reached);
    void EndTeardown();
    void DestroyRoots(Scene& scene);
    void DestroyComponentNow(Component& component);
    void HierarchyChanged() { ++hierarchyVersion_; }
    void MoveToScene(SceneObject& root, Scene& target);
    void SwitchScene();
    SceneObject& Assemble(const Template& recipe, Transform* parent);
    void AdvanceLoads(Micros realDelta);
    void ForgetComponent(Component& component);
    template <class F>
    void ForEachLive(F&& f);

    GameTime time_;
    Log log_;
    Scheduler scheduler_;
    AssetStore assets_;
    SceneRegistry registry_;
    std::unique_ptr<Preferences> preferences_;
    Random random_;
    LocalClock clock_;
    Input input_;
    PointerDispatch pointer_{*this};
    Device device_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<TweenEngine> tweens_;
    std::unique_ptr<Navigation> navigation_;
    std::unique_ptr<CameraSystem> cameraSystem_;
    Screen screen_;
    std::vector<Camera*> liveCameras_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    HookList frame_{0};
    HookList afterFrame_{1};
    HookList physicsStep_{2};
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    int teardownDepth_ = 0;
    std::vector<Scene*> pendingUnloads_;
    // Moves on whenever an object is made or re-parented or a component added.
    std::uint64_t hierarchyVersion_ = 0;
    int holdDepth_ = 0;
    std::vector<Ref<SceneObject>> held_;
    int pendingScene_ = -1;
    std::vector<std::shared_ptr<SceneLoadOperation>> loads_;
    float sceneLoadSeconds_;
    Micros maximumFrame_;
    bool simulatedClock_ = false;
};

}  // namespace ma
