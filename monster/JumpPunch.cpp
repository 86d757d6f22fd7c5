/*
 * Carries out the area attack in one pass: find the colliders in reach, eat what the counter
 * allows, then set off the explosion. Reach and explosion strength share one scale modifier,
 * measured against the scale stored in OnCreate.
 */
#include "monster/JumpPunch.h"

#include <algorithm>

#include "collectibles/PointsCollectible.h"
#include "monster/ExplosionImpulse.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace ma {

void JumpPunch::OnCreate() {
    _startScale = transform().localScale().x;
}

void JumpPunch::Init(MonsterPointsCounter& monsterPointsCounter) {
    _monsterPointsCounter = &monsterPointsCounter;
}

// With the default factor 0.2, a monster grown from scale 1 to 2 has a modifier of 2 / 1 * 0.2 =
// 0.4, so a _radius of 10 reaches 4.
float JumpPunch::ScaleModifier() const {
    return transform().localScale().x / _startScale * _scaleModify;
}

float JumpPunch::Radius() const {
    return ScaleModifier() * _radius;
}

void JumpPunch::Punch() {
    // Taken once before any eating, so growth during this punch changes neither its reach nor its
    // explosion.
    const float modifier = ScaleModifier();
    const float radius = modifier * _radius;
    std::vector<Collider*> found;
    engine().physics().OverlapSphere(transform().position(), radius, found);
    _hitsInfo.assign(found.begin(), found.end());

    // Eating destroys and deactivates things, so every hit is checked for life when its turn
    // comes; a collectible with several colliders is eaten once.
    std::vector<const PointsCollectible*> eaten;
    for (const Ref<Collider>& hit : _hitsInfo) {
        MonsterPointsCounter* counter = _monsterPointsCounter.get();
        Collider* collider = hit.get();
        if (!counter || !collider) continue;
        PointsCollectible* collectible = collider->object().GetComponent<PointsCollectible>();
        // The counter is asked at each hit's turn, after the earlier meals of this punch have been
        // passed to it.
        if (!collectible || !counter->IsAbleToCollect(*collectible)) continue;
        // The list is only compared by address and never dereferenced, so entries may outlive
        // their collectibles.
        if (std::find(eaten.begin(), eaten.end(), collectible) != eaten.end()) continue;
        eaten.push_back(collectible);
        counter->Collect(*collectible);
        collectible->Collect();
    }
    if (ExplosionImpulse* explosion = _explosion.get()) explosion->Explode(radius, modifier);
}

}  // namespace ma
