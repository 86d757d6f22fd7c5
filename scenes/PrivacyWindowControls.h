#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class Button;
class PrivacyPolicyWindow;
class Toggle;

// The controls of the privacy window as a player meets them: the headless player finds the
// window by this and passes it with them.
class PrivacyWindowControls : public Component {
public:
    Ref<PrivacyPolicyWindow> _window;
    Ref<Toggle> _read;
    Ref<Toggle> _agree;
    Ref<Button> _accept;
};

}  // namespace ma
