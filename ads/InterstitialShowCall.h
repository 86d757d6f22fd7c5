#pragma once

#include "platform/Component.h"

namespace ma {

// One interstitial through the gate, for the scene configuration to ask for.
class InterstitialShowCall : public Component {
public:
    void Call();
};

}  // namespace ma
