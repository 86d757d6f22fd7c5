#pragma once

#include "foundations/GameEvent.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace ma {

// Hears a channel while enabled and forwards each raise to a configured event, so that a scene
// can wire a reaction to a channel without code. Enabling it again registers it at the end of
// the channel's list.
class GameEventListener : public Component {
public:
    ma::GameEvent* GameEvent = nullptr;

    // Nothing wired counts as absent: a raise then does nothing.
    ConfiguredEvent<> EventRaised;

    // The arguments are not read.
    virtual void OnEventRaise(const GameEventArgs& args);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ma
