/*
 * Changes the state by value or by click, and notifies listeners of real changes only.
 */
#include "platform/ui/Toggle.h"

namespace ma {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored before the call, so a listener that reads isOn() sees the new state.
    isOn_ = on;
    onValueChanged.Invoke(on);
}

bool Toggle::Click() {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    SetIsOn(!isOn_);
    return true;
}

}  // namespace ma
