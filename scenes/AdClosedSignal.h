#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace ma {

// Hears the publisher services facade's "advertisement closed" while enabled and passes it on
// as a configured event, so a panel's wiring can grant a bonus once the advertisement is over.
class AdClosedSignal : public Component {
public:
    ConfiguredEvent<> Closed;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAdClosed();
};

}  // namespace ma
