#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Scheduler.h"

namespace ma {

class Engine;
class Collider;
struct Collision;
class SceneObject;
class Transform;
class GameTime;

// Base of every piece of game logic on a scene object. The engine calls the hooks below; each
// says when. A component is "live" (isActiveAndEnabled) while it is enabled and its object is
// active in the hierarchy.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    const GameTime& time() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Whether the component's type handles any of the trigger or collision calls below: contact
    // reports skip the others.
    bool hearsContacts() const { return (hooks_ & kContacts) != 0; }
    // Whether it handles the calls of a contact that goes on (trigger or collision stay).
    bool hearsStays() const { return (hooks_ & kStays) != 0; }

    // Once, when the object is first active in the hierarchy (even if this component is disabled).
    virtual void OnCreate() {}
    // Each time the component becomes live.
    virtual void OnEnable() {}
    // Once, before the first per-frame or physics-step call, while live.
    virtual void OnFirstFrame() {}
    // Every frame while live, in the per-frame phase.
    virtual void OnFrame() {}
    // Every frame while live, after scheduled calls, routines and tweens.
    virtual void OnAfterFrame() {}
    // Every fixed physics step while live, before the simulation.
    virtual void OnPhysicsStep() {}
    // Each time the component stops being live (also before it is destroyed).
    virtual void OnDisable() {}
    // When the component or its object is destroyed, if it was ever created.
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Timed routines end with this component's destruction or when its object leaves the active
    // hierarchy. A disabled component may start one while its object is active in the
    // hierarchy; on an inactive object, or once it is being destroyed, starting does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // Scheduled calls survive disabling and deactivation and end with destruction or cancellation.
    ScheduledCallHandle Schedule(float delaySeconds, std::function<void()> call);
    ScheduledCallHandle ScheduleRepeating(float firstDelaySeconds, float intervalSeconds,
                                          std::function<void()> call);
    void CancelScheduled(ScheduledCallHandle handle);
    void CancelAllScheduled();
    bool IsScheduled(ScheduledCallHandle handle) const;

    // Defers destruction of this component to the end of the frame.
    void Destroy();
    bool destroyPending() const { return destroyPending_; }

    // "MonsterController on "Player"": the component's class and its object, for messages.
    std::string Describe() const;

protected:
    Component() = default;

    // For a component whose creation or enabled hook reads its configured fields, called first
    // in that hook: a misuse (Misuse.h) when the hook runs inside AddComponent (a live object,
    // no LifecycleHold), that is, before anyone could have set those fields.
    void ExpectConfigured() const;
    // For an operation that needs what the creation hook sets up (a hub wires its parts there):
    // a misuse when the component has not been created yet.
    void ExpectCreated(const char* operation) const;

private:
    friend class SceneObject;
    friend class Engine;
    friend class Scheduler;
    friend class HookList;

    enum Hook : unsigned {
        kFrame = 1,
        kAfterFrame = 2,
        kPhysicsStep = 4,
        kContacts = 8,
        kStays = 16
    };

    SceneObject* object_ = nullptr;
    // The hash of its exact type's identity: lookups of a final type tell most components apart
    // by it alone.
    std::size_t typeHash_ = 0;
    unsigned hooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;   // Destroy was called
    bool destroyPending_ = false;  // queued or being torn down: never live again
    std::uint8_t teardown_ = 0;    // 1: had its disabled call in teardown, 2: its destroyed call
    // While SceneObject::AddComponent attaches it.
    bool adding_ = false;
    int listIndex_[3] = {-1, -1, -1};
    // The first of the scheduler's entries it owns (0: none); they are linked from there.
    std::uint32_t scheduledHead_ = 0;
};

}  // namespace ma
