/*
 * Allows or forbids an attack by level: the own level minus the target's may not exceed a limit,
 * one for collectibles and one for monsters. Init has to supply the own level controller first;
 * until then the checks refuse, except for collectibles on the ignore list.
 */
#include "monster/AttackAnimationConstraint.h"

#include <algorithm>

#include "monster/MonsterLevelController.h"
#include "monster/PointsCollectibleInfo.h"

namespace ma {

void AttackAnimationConstraint::Init(MonsterLevelController& levelController) {
    _levelController = &levelController;
}

bool AttackAnimationConstraint::CheckForAttackAbility(
    const PointsCollectibleInfo& collectibleInfo) const {
    // Listed objects pass whatever their level, even before Init.
    if (std::find(_ignoreObjects.begin(), _ignoreObjects.end(), &collectibleInfo) !=
        _ignoreObjects.end()) {
        return true;
    }
    const MonsterLevelController* own = _levelController.get();
    if (!own) return false;
    // With a limit of 3 and a minimum level of 2, own level 5 passes and 6 does not.
    return own->CurrentLevelIndex() - collectibleInfo.MinLevelToCollect() <=
           _maxCollectibleLevelDifference;
}

bool AttackAnimationConstraint::CheckForAttackAbility(
    const MonsterLevelController* enemyLevelController) const {
    const MonsterLevelController* own = _levelController.get();
    if (!enemyLevelController || !own) return false;
    return own->CurrentLevelIndex() - enemyLevelController->CurrentLevelIndex() <=
           _maxMonsterLevelDifference;
}

}  // namespace ma
