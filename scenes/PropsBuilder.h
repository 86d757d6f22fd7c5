#pragma once

#include <string>
#include <vector>

#include "platform/Vector3.h"
#include "scenes/LocationLayout.h"

namespace ma {

class DestroyableObjectBehaviour;
class DestroyableObjectRepair;
class IntValue;
class Look;
class Material;
class PointsCollectible;
class PointsCollectibleInfo;
class Scene;
class SceneObject;
struct CollectiblesContent;

// Everything BuildProp reads.
struct PropSetup {
    std::string name = "prop";
    const PointsCollectibleInfo* kind = nullptr;
    Vector3 position;
    Vector3 size{1.0f, 1.0f, 1.0f};
    DestroyStyle destroyStyle = DestroyStyle::Shrink;
    // How long the prop stays away once eaten; none: it never comes back.
    IntValue* repairSeconds = nullptr;
    // How the prop and its pieces are drawn; none: the plain solid.
    const Look* look = nullptr;
    const Look* pieceLook = nullptr;
    // The shader it starts drawn with (a house's, which the see-through aid swaps), taken from
    // this material; with no look, the prop is drawn with the material itself.
    Material* material = nullptr;
};

struct BuiltProp {
    SceneObject* object = nullptr;
    PointsCollectible* collectible = nullptr;
    DestroyableObjectBehaviour* destroyable = nullptr;
    DestroyableObjectRepair* repair = nullptr;
};

// An eatable prop with a box collider: one that shrinks away, or a house that bursts into four
// pieces. Call inside an Engine::LifecycleHold.
BuiltProp BuildProp(Scene& scene, const PropSetup& setup);

// The props of a layout, each named after its kind and place in the list ("car 3"), each drawn
// with its kind's look, a house's pieces with the look "<kind> piece" (else the kind's); the
// houses (the props that burst into pieces) start with `houseMaterial`'s shader.
std::vector<BuiltProp> BuildProps(Scene& scene, const std::vector<PropPlacement>& props,
                                  const CollectiblesContent& collectibles, IntValue* repairSeconds,
                                  Material* houseMaterial = nullptr);

}  // namespace ma
