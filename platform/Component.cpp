#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace ma {

Component::~Component() {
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

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    engine().Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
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
