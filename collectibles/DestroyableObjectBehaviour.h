#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace ma {

// Anything that can vanish and come back: scenery that bursts or shrinks, a monster that dies.
// Holders keep this abstract type only; each form decides how it vanishes and how it returns.
//
// Destroy() here means "vanish", and it hides Component::Destroy(); the component itself is
// removed through Engine::Destroy.
class DestroyableObjectBehaviour : public Component {
public:
    // The object has finished vanishing.
    ConfiguredEvent<> Destroyed;
    // The object is whole again.
    ConfiguredEvent<> Repaired;

    virtual void Destroy() = 0;
    virtual void Repair() = 0;
};

}  // namespace ma
