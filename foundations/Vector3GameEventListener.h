#pragma once

#include "foundations/GameEventListener.h"
#include "platform/Vector3.h"

namespace ma {

// Hears a point channel (raised with a 3D vector as its first argument) and forwards the point.
// The inherited EventRaised is never invoked by it.
class Vector3GameEventListener : public GameEventListener {
public:
    // Nothing wired counts as absent: a raise then does nothing and the arguments are not read.
    ConfiguredEvent<Vector3> Vector3Raised;

    void OnEventRaise(const GameEventArgs& args) override;
};

}  // namespace ma
