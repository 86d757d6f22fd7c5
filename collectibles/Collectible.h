#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class DestroyableObjectBehaviour;

// Something a monster can take; how it vanishes is left to its destroy behaviour.
class Collectible : public Component {
public:
    Ref<DestroyableObjectBehaviour> DestroyableBegaviour;

    virtual void Collect() = 0;
};

}  // namespace ma
