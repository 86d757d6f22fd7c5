#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MoveHandler;

// A way for a bot to walk: once per frame, while it is the brain's active strategy, it writes
// the movement direction of the bot's mover, which does the walking.
class Movable : public Component {
public:
    // The mover to steer; set by Init.
    Ref<ma::MoveHandler> MoveHandler;

    virtual void Init(ma::MoveHandler& moveHandler);
    // One frame of steering; called by the bot brain only.
    virtual void Move() = 0;
};

}  // namespace ma
