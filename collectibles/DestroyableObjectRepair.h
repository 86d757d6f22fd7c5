#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace CustomTimer {
class Timer;
}

namespace ma {

class DestroyableObjectBehaviour;

// Rebuilds a destroyed object once the timer on this object has run out, but only at a moment
// when the main camera does not show the object's position: while it is on screen the timer
// starts again and the repair waits. A destruction while a repair waits changes nothing.
class DestroyableObjectRepair : public Component {
public:
    Ref<DestroyableObjectBehaviour> _destroyableObject;

    // The object is whole again, back on the position, rotation and scale it had at creation.
    void Repair();
    void OnObjectDestroyed();
    // Nothing destroyed from now on comes back; a repair already waiting on the timer still
    // happens.
    void Disable();

    bool allowRepair() const { return _allowRepair; }

    void OnCreate() override;

private:
    void OnRepairTimerCompleted();

    Ref<CustomTimer::Timer> _tryRepairTimer;
    Vector3 _objectStartPosition;
    Vector3 _objectStartScale;
    Quaternion _objectStartRotation;
    bool _allowRepair = true;
    // From a destruction until its repair.
    bool _isWaiting = false;
};

}  // namespace ma
