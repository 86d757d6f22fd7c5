#include "collectibles/PointsCollectible.h"

#include "monster/PointsCollectibleInfo.h"

namespace ma {

void PointsCollectible::SetCollectibleInfo(const PointsCollectibleInfo* info) {
    _collectibleInfo = info;
    _ownedInfo = info ? info->KeepAlive() : nullptr;
}

}  // namespace ma
