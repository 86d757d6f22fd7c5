#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/PointerHandlers.h"

namespace ma {

// A pressable UI element.
class Button : public Component, public PointerClickHandler {
public:
    ConfiguredEvent<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // A click of the pointer on it (pressed and released over it) presses it.
    void OnPointerClick(const PointerEvent&) override { Click(); }
    // A press by the pointer: raises onClick if the button is live and interactable. Returns
    // whether it did.
    bool Click();

private:
    bool interactable_ = true;
};

}  // namespace ma
