/*
 * Raises onClick for a press only while the button is interactable, active and enabled.
 */
#include "platform/ui/Button.h"

namespace ma {

bool Button::Click() {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace ma
