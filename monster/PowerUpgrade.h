#pragma once

#include "platform/Component.h"

namespace ma {

class UpgradeSO;

// Hands the purchased power upgrade to the player: its value is the player's starting points.
class PowerUpgrade : public Component {
public:
    // The power upgrade asset.
    UpgradeSO* _upgradeSO = nullptr;

    // The upgrade's current value; 0 without an upgrade.
    float PointsAmount() const;
};

}  // namespace ma
