#pragma once

#include <memory>

#include "platform/AssetStore.h"

namespace ma {

// One kind of eatable object; many collectibles share one.
//
// Configured kinds are owned by the asset store. Kinds made while a match runs (a scaled copy of
// a kind, the points handed back to a respawned bot) are made with std::make_shared and owned by
// whoever holds a shared_ptr to them; a holder that must keep such a kind readable (a collectible
// carrying it, a counter's LastCollected) shares its ownership through KeepAlive(), and nothing
// else ever reads a freed kind because every other holder keeps a liveness-checked Ref.
class PointsCollectibleInfo : public DataAsset,
                              public std::enable_shared_from_this<PointsCollectibleInfo> {
public:
    int _minLevelToCollect = 0;
    float _points = 0.0f;
    float _timeToDestroy = 0.0f;
    // Levels above the minimum at which the kind is eaten at once; also the span over which the
    // points multiplier falls from _maxMultiply to 1. Zero or less switches both off.
    int _momentalDestroyAfterLevel = 0;
    float _maxMultiply = 2.0f;

    int MinLevelToCollect() const { return _minLevelToCollect; }
    float Points() const { return _points; }
    float TimeToDestroy() const { return _timeToDestroy; }
    int MomentalDestroyAfterLevel() const { return _momentalDestroyAfterLevel; }
    float MaxMultiply() const { return _maxMultiply; }

    void Init(int minLevelToCollect, float points);
    void Init(int minLevelToCollect, float points, float timeToDestroy,
              int destroySpeedBonusByLevel, float maxMultiply);

    // The shared ownership of a run-time kind; empty for a kind owned by the asset store.
    std::shared_ptr<const PointsCollectibleInfo> KeepAlive() const {
        return weak_from_this().lock();
    }
};

}  // namespace ma
