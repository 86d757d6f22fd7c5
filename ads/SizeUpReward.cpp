/*
 * Hands pending levels to a monster, either in one call that empties the count or one level per
 * call until none remain.
 */
#include "ads/SizeUpReward.h"

#include "monster/MonsterController.h"

namespace ma {

void SizeUpReward::SizeUp(MonsterController& monster) {
    monster.SizeUp(_currentUpValue);
    _currentUpValue = 0;
}

void SizeUpReward::SizeUpOnTick(MonsterController& monster) {
    if (_currentUpValue <= 0) return;
    monster.SizeUp(1);
    --_currentUpValue;
}

}  // namespace ma
