#pragma once

#include "platform/Template.h"

namespace ma {

class PointsCollectibleInfo;

// A template of an eatable object together with its kind, so that what one copy is worth is
// known before any is built. The recipe builds the object (body, collider, PointsCollectible,
// destroy behaviour); the kind given here is put on the built collectible before its creation.
struct PointsCollectibleTemplate {
    Template recipe;
    // A configured kind (data asset).
    const PointsCollectibleInfo* collectibleInfo = nullptr;

    // What the recipe builds, with collectibleInfo on the root's PointsCollectible.
    Template WithCollectibleInfo() const;
};

}  // namespace ma
