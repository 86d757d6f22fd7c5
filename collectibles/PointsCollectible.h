#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class PointsCollectibleInfo;

// An eatable object on the map: it carries its kind, which says who may eat it (MinLevelToCollect)
// and what it is worth. A run-time kind given to it stays alive as long as the collectible carries
// it.
class PointsCollectible : public Component {
public:
    const PointsCollectibleInfo* CollectibleInfo() const { return _collectibleInfo.get(); }
    void SetCollectibleInfo(const PointsCollectibleInfo* info);

private:
    Ref<const PointsCollectibleInfo> _collectibleInfo;
    std::shared_ptr<const PointsCollectibleInfo> _ownedInfo;
};

}  // namespace ma
