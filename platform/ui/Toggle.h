#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/PointerHandlers.h"

namespace ma {

// An on/off switch. onValueChanged carries the new state and is raised only on a change.
class Toggle : public Component, public PointerClickHandler {
public:
    ConfiguredEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    // For restoring a stored state without running the listeners.
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // A click of the pointer on it (pressed and released over it) presses it.
    void OnPointerClick(const PointerEvent&) override { Click(); }
    // A press by the pointer: flips the state if the toggle is live and interactable. Returns
    // whether it did.
    bool Click();

private:
    bool isOn_ = false;
    bool interactable_ = true;
};

}  // namespace ma
