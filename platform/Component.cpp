/*
 * Forwards a component's requests to the engine and its scheduler, passing itself as the owner so
 * that its routines and calls can be found and stopped together. The object link leads to
 * everything else, so the accessors need an attached component and cannot be used in a
 * constructor. The two Expect checks report misuse to the log with the text from Describe.
 */
#include "platform/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/Engine.h"
#include "platform/Misuse.h"
#include "platform/SceneObject.h"

namespace ma {

Component::~Component() {
    // A component that was never attached has no object and nothing to be forgotten by.
    if (object_) object_->engine().ForgetComponent(*this);
}

Transform& Component::transform() const {
    return object_->transform();
}
Engine& Component::engine() const {
    return object_->engine();
}
const GameTime& Component::time() const {
    return object_->engine().time();
}

std::string Component::Describe() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler returns a buffer from malloc, hence std::free as the deleter. If it fails, the
    // raw type name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string type = status == 0 && demangled ? demangled.get() : mangled;
    if (type.rfind("ma::", 0) == 0) type.erase(0, 4);
    return type + " on \"" + object_->name() + "\"";
}

void Component::ExpectConfigured() const {
    // The flag is set only while AddComponent attaches the component, so a creation hook run later
    // passes.
    if (!adding_) return;
    ReportMisuse(engine().log(),
                 Describe() +
                     ": created inside AddComponent, before its configured fields could be set; "
                     "add it inside an Engine::LifecycleHold (a scene builder runs in one)");
}

void Component::ExpectCreated(const char* operation) const {
    if (created_) return;
    ReportMisuse(engine().log(), Describe() + ": " + operation +
                                     " called before its creation hook found and wired its parts");
}

bool Component::isActiveAndEnabled() const {
    // Computed from the current flags, whereas live_ records which hook ran last.
    return enabled_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again must not reach the engine; a real change is stored first, so
    // Reconcile sees the new state.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    engine().Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The empty handle tells the caller that nothing was started. The component's own enabled flag
    // is not consulted.
    if (!object_->activeInHierarchy() || destroyPending_) return {};
    return engine().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    engine().scheduler().Stop(handle);
}
void Component::StopAllRoutines() {
    engine().scheduler().StopRoutinesOf(*this);
}
bool Component::IsRunning(RoutineHandle handle) const {
    return engine().scheduler().IsRunning(handle);
}

ScheduledCallHandle Component::Schedule(float delaySeconds, std::function<void()> call) {
    // No interval means the call runs once; ScheduleRepeating passes one in the same place. Delays
    // are given in seconds and converted to microseconds.
    return engine().scheduler().Schedule(*this, ToMicros(delaySeconds), std::nullopt, false,
                                         std::move(call));
}

ScheduledCallHandle Component::ScheduleRepeating(float firstDelaySeconds, float intervalSeconds,
                                                 std::function<void()> call) {
    return engine().scheduler().Schedule(*this, ToMicros(firstDelaySeconds),
                                         ToMicros(intervalSeconds), false, std::move(call));
}

void Component::CancelScheduled(ScheduledCallHandle handle) {
    engine().scheduler().Cancel(handle);
}
void Component::CancelAllScheduled() {
    engine().scheduler().CancelCallsOf(*this);
}
bool Component::IsScheduled(ScheduledCallHandle handle) const {
    return engine().scheduler().IsScheduled(handle);
}

void Component::Destroy() {
    engine().Destroy(*this);
}

}  // namespace ma
