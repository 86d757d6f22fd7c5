#pragma once

#include "platform/Component.h"

namespace ma {

class GameEvent;

// Lets a configured event (a button, a timeline) raise a channel.
class GameEventRaiser : public Component {
public:
    ma::GameEvent* GameEvent = nullptr;

    // Raises with no arguments.
    virtual void Raise();

protected:
    // False, with a logged error, when no channel is configured.
    bool HasChannel();
};

}  // namespace ma
