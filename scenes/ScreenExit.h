#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class Button;

// A screen the player leaves through one button once it has read it, such as the match's
// result board: the headless player finds such screens by this.
class ScreenExit : public Component {
public:
    Ref<Button> _continue;
};

}  // namespace ma
