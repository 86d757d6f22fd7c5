/*
 * Wraps the recipe in a new template that sets the kind after building, because the
 * PointsCollectible exists only then.
 */
#include "monster/PointsCollectibleTemplate.h"

#include "collectibles/PointsCollectible.h"
#include "platform/SceneObject.h"

namespace ma {

Template PointsCollectibleTemplate::WithCollectibleInfo() const {
    // The build function and the kind's pointer are copied, so the result may outlive this struct
    // but not the kind.
    return Template{recipe.name, [build = recipe.build, info = collectibleInfo](SceneObject& root) {
                        if (build) build(root);
                        PointsCollectible* collectible = root.GetComponent<PointsCollectible>();
                        if (collectible && info) collectible->SetCollectibleInfo(info);
                    }};
}

}  // namespace ma
