#pragma once

#include "platform/Component.h"

namespace ma {

class PointsCollectible;

// What an eating trigger tells the heads-up display: a destroy bar for a collectible that takes
// time to eat, a level label for one the monster is too small for. Only the player's monster has
// a display; the heads-up presenter of collectible info implements this.
class CollectibleInfoOutput : public Component {
public:
    virtual void ShowDestroyProgress(PointsCollectible& collectible) = 0;
    virtual void ShowLevelToDestroy(PointsCollectible& collectible) = 0;
};

}  // namespace ma
