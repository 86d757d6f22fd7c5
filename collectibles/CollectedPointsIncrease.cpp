/*
 * Gathers the collectibles at creation and, before the first frame, swaps each one's kind for a
 * scaled copy.
 */
#include "collectibles/CollectedPointsIncrease.h"

#include <memory>

#include "collectibles/PointsCollectible.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"

namespace ma {

void CollectedPointsIncrease::OnCreate() {
    _pointsCollectibles.clear();
    for (PointsCollectible* collectible : engine().FindComponents<PointsCollectible>(true)) {
        _pointsCollectibles.emplace_back(collectible);
    }
}

void CollectedPointsIncrease::OnFirstFrame() {
    Increase();
}

void CollectedPointsIncrease::Increase() {
    for (const Ref<PointsCollectible>& entry : _pointsCollectibles) {
        PointsCollectible* collectible = entry.get();
        const PointsCollectibleInfo* kind = collectible ? collectible->CollectibleInfo() : nullptr;
        // Skips collectibles that are gone since the gathering and those without a kind.
        if (!kind) continue;
        // Held by a shared pointer because the local one ends with this pass, and the collectible
        // must keep the copy alive after it.
        auto copy = std::make_shared<PointsCollectibleInfo>();
        copy->SetName(kind->name());
        // Scales the kind in use now, which may already be a copy: with multiplier 5, 10 points
        // become 50 and a second call makes them 250.
        copy->Init(kind->MinLevelToCollect(), _multiplier * kind->Points(), kind->TimeToDestroy(),
                   kind->MomentalDestroyAfterLevel(), kind->MaxMultiply());
        // The collectible shares the copy's ownership from here on.
        collectible->SetCollectibleInfo(copy.get());
    }
}

}  // namespace ma
