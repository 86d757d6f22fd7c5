/*
 * Fills in a kind's values after construction; the short Init leaves the destroy time, level span
 * and multiplier untouched, which on a fresh kind means the class defaults.
 */
#include "monster/PointsCollectibleInfo.h"

namespace ma {

void PointsCollectibleInfo::Init(int minLevelToCollect, float points) {
    _minLevelToCollect = minLevelToCollect;
    _points = points;
}

void PointsCollectibleInfo::Init(int minLevelToCollect, float points, float timeToDestroy,
                                 int destroySpeedBonusByLevel, float maxMultiply) {
    _minLevelToCollect = minLevelToCollect;
    _points = points;
    _timeToDestroy = timeToDestroy;
    _momentalDestroyAfterLevel = destroySpeedBonusByLevel;
    _maxMultiply = maxMultiply;
}

}  // namespace ma
