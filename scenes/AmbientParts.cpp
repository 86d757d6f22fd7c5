/*
 * Puts together the components of an eatable object and links them to one another. The pooled
 * variant builds the plain body first and then ties its Destroyed event to the return to the pool.
 * Components are added without looking for existing ones, so call one of the two functions once
 * per object.
 */
#include "scenes/AmbientParts.h"

#include "collectibles/DestroyableToZeroScale.h"
#include "collectibles/PointsCollectible.h"
#include "foundations/PooledObject.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/LooksContent.h"
#include "scenes/WiringTable.h"
#include "scenes/WorldContent.h"

namespace ma {

PointsCollectible& AddEatableBody(SceneObject& object, const AmbientThing& thing) {
    // Moved by its own logic, not pushed around.
    auto& body = object.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.isKinematic = true;
    // Eaten, never run into: the monsters pass through it.
    auto& shape = object.AddComponent<BoxCollider>();
    shape.size = thing.size;
    shape.isTrigger = true;
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.boundsSize = thing.size;
    // The look is found by the kind's name. Without a kind the renderer is left undressed but
    // keeps its bounds, and the collectible is given a null info.
    if (thing.kind) Dress(renderer, FindLook(object.scene().engine().assets(), thing.kind->name()));
    auto& destroyable = object.AddComponent<DestroyableToZeroScale>();
    auto& collectible = object.AddComponent<PointsCollectible>();
    collectible.SetCollectibleInfo(thing.kind);
    // AddPooledEatableBody reaches the Destroyed event through this pointer without a null test,
    // so it must be set before the return.
    collectible.DestroyableBegaviour = &destroyable;
    return collectible;
}

PointsCollectible& AddPooledEatableBody(SceneObject& object, const AmbientThing& thing) {
    PointsCollectible& collectible = AddEatableBody(object, thing);
    auto& pooled = object.AddComponent<PooledObject>();
    Signal(collectible.DestroyableBegaviour->Destroyed,
           {Calls<&PooledObject::ReturnToPool>(pooled)});
    return collectible;
}

}  // namespace ma
