/*
 * Reads the upgrade's value at each call instead of caching it.
 */
#include "monster/PowerUpgrade.h"

#include "progression/UpgradeSO.h"

namespace ma {

float PowerUpgrade::PointsAmount() const {
    return _upgradeSO ? _upgradeSO->Value() : 0.0f;
}

}  // namespace ma
