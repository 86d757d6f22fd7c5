/*
 * Turns the prop placements of a layout into eatable scene objects. BuildProps fills one PropSetup
 * per placement and hands it to BuildProp, which puts a collider, a renderer and a destroyable
 * behaviour on the object, the behaviour chosen by the destroy style. The collectible and, when
 * there is one, the repair are then pointed at that same behaviour, so it has to exist before
 * either is wired. A BuiltProp carries plain pointers into the scene and owns nothing.
 */
#include "scenes/PropsBuilder.h"

#include <map>
#include <string>
#include <utility>

#include "collectibles/DestroyableIntoParts.h"
#include "collectibles/DestroyableObjectPart.h"
#include "collectibles/DestroyableObjectRepair.h"
#include "collectibles/DestroyableToZeroScale.h"
#include "collectibles/PointsCollectible.h"
#include "foundations/Timer.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/CollectiblesContent.h"
#include "scenes/LooksContent.h"
#include "world/AlwaysOnDisplay.h"

namespace ma {

namespace {

// A house bursts into four pieces, one per quarter of its footprint.
void AddPieces(Scene& scene, SceneObject& prop, Vector3 size, const Look* look) {
    // Pieces are half the prop on each axis, height included, and sit a quarter of its width and
    // depth from the middle. A prop of 4 x 6 x 8 gives pieces of 2 x 3 x 4 at x -1 or 1 and z -2
    // or 2, all at local y 0.
    const Vector3 half = size * 0.5f;
    for (const float x : {-0.25f, 0.25f}) {
        for (const float z : {-0.25f, 0.25f}) {
            SceneObject& piece = scene.CreateObject("piece", &prop);
            piece.transform().SetLocalPosition({x * size.x, 0.0f, z * size.z});
            piece.AddComponent<Rigidbody>().useGravity = false;
            piece.AddComponent<BoxCollider>().size = half;
            auto& renderer = piece.AddComponent<MeshRenderer>();
            renderer.boundsSize = half;
            Dress(renderer, look);
            piece.AddComponent<DestroyableObjectPart>();
        }
    }
}

// The drawn solid fills the collider's box.
void AddRenderer(SceneObject& prop, const PropSetup& setup) {
    auto& renderer = prop.AddComponent<MeshRenderer>();
    renderer.boundsSize = setup.size;
    Dress(renderer, setup.look);
    if (!setup.material) return;
    // Asked after Dress, because what matters is whether the look left a material on the renderer.
    // If it did, only the shader changes and the look's other settings stay.
    if (Material* drawn = renderer.sharedMaterial()) {
        drawn->SetShader(setup.material->shader());
    } else {
        renderer.SetSharedMaterial(setup.material);
    }
}

}  // namespace

BuiltProp BuildProp(Scene& scene, const PropSetup& setup) {
    BuiltProp built;
    SceneObject& prop = scene.CreateObject(setup.name);
    built.object = &prop;
    prop.transform().SetPosition(setup.position);
    if (setup.destroyStyle == DestroyStyle::Parts) {
        // A house may stand between the player and the camera, and is then drawn see-through.
        prop.SetLayer(AlwaysOnDisplay::TARGET_LAYER);
        // Houses do not move when pushed; the body only carries the pieces' burst.
        auto& body = prop.AddComponent<Rigidbody>();
        body.useGravity = false;
        body.isKinematic = true;
        prop.AddComponent<BoxCollider>().size = setup.size;
        AddRenderer(prop, setup);
        built.destroyable = &prop.AddComponent<DestroyableIntoParts>();
        AddPieces(scene, prop, setup.size, setup.pieceLook ? setup.pieceLook : setup.look);
    } else {
        // A shrinking prop gets no rigidbody and no pieces, so its pieceLook goes unread.
        prop.AddComponent<BoxCollider>().size = setup.size;
        AddRenderer(prop, setup);
        built.destroyable = &prop.AddComponent<DestroyableToZeroScale>();
    }
    built.collectible = &prop.AddComponent<PointsCollectible>();
    built.collectible->SetCollectibleInfo(setup.kind);
    built.collectible->DestroyableBegaviour = built.destroyable;

    if (setup.repairSeconds) {
        // The repair sits beside the prop, so it keeps counting while the prop is gone.
        SceneObject& repairObject = scene.CreateObject("repair " + setup.name);
        // BuildProps passes the same IntValue to every prop, but each repair counts on a Timer of
        // its own.
        repairObject.AddComponent<CustomTimer::Timer>()._timerValue = setup.repairSeconds;
        built.repair = &repairObject.AddComponent<DestroyableObjectRepair>();
        built.repair->_destroyableObject = built.destroyable;
    }
    return built;
}

std::vector<BuiltProp> BuildProps(Scene& scene, const std::vector<PropPlacement>& props,
                                  const CollectiblesContent& collectibles, IntValue* repairSeconds,
                                  Material* houseMaterial) {
    std::vector<BuiltProp> built;
    built.reserve(props.size());
    // Each kind's looks, found once: the store is searched by name.
    std::map<std::string, std::pair<const Look*, const Look*>, std::less<>> looks;
    for (std::size_t i = 0; i < props.size(); ++i) {
        const PropPlacement& placement = props[i];
        PropSetup setup;
        // The number runs over the whole list, not per kind: car, tree, car become "car 0", "tree
        // 1", "car 2".
        setup.name = placement.kind + " " + std::to_string(i);
        setup.kind = collectibles.kinds.at(placement.kind);
        setup.position = placement.position;
        setup.size = placement.size;
        setup.destroyStyle = placement.destroyStyle;
        setup.repairSeconds = repairSeconds;
        // `found` is true when the kind was new and an empty pair has just been inserted, so the
        // search runs then. A second car gets false and reuses the stored pair, even where a look
        // in it is null.
        auto [kindLooks, found] = looks.try_emplace(placement.kind);
        if (found) {
            const AssetStore& assets = scene.engine().assets();
            kindLooks->second = {FindLook(assets, placement.kind),
                                 FindLook(assets, placement.kind + " piece")};
        }
        setup.look = kindLooks->second.first;
        setup.pieceLook = kindLooks->second.second;
        if (placement.destroyStyle == DestroyStyle::Parts) setup.material = houseMaterial;
        built.push_back(BuildProp(scene, setup));
    }
    return built;
}

}  // namespace ma
