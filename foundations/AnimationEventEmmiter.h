#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace ma {

// Turns an animation clip's event into a configured event: the clip calls Emmit by name at a
// configured moment.
class AnimationEventEmmiter : public Component {
public:
    ConfiguredEvent<> Invoked;

    void Emmit();
};

}  // namespace ma
