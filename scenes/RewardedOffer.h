#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class Button;

// The buttons of one rewarded offer in a scene, as a player meets them: the headless player
// finds offers by this and presses what its choice says.
class RewardedOffer : public Component {
public:
    // Asks for the advertisement.
    Ref<Button> _watch;
    // "No thanks": pressable once it has grown in.
    Ref<Button> _decline;
    // Leaves the offer once it is settled; may be absent.
    Ref<Button> _proceed;
};

}  // namespace ma
