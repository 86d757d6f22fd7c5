#pragma once

#include "collectibles/DestroyableObjectBehaviour.h"
#include "monster/PointsCollectibleTemplate.h"
#include "platform/Object.h"
#include "platform/Template.h"
#include "platform/Vector3.h"
#include "platform/tween/Ease.h"

namespace ma {

class MonsterPointsCounter;

// The death of a monster: the body vanishes, a bone and a death effect stay behind, and edible
// mutagens scatter around that carry about half of the dead monster's points.
class DestroyableMonster : public DestroyableObjectBehaviour {
public:
    // The dying monster's counter.
    Ref<MonsterPointsCounter> _pointsCounter;
    // A particle effect.
    Template _deathVFX;
    Template _boneTemplate;
    bool _spawnMutagens = true;
    // An eatable object with a rigid body.
    PointsCollectibleTemplate _mutagenTemplate;
    float _mutagenSpawnRadius = 10.0f;
    float _jumpPower = 5.0f;
    float _duration = 0.4f;
    Ease _ease = Ease::Linear;
    float _effectScaleOffset = 0.75f;

    void Destroy() override;
    // Brings the body back; the bone, effect and mutagens stay where they are.
    void Repair() override;

    // A death scatters at most this many mutagens: thousands of pickups on one spot would stall
    // the match. Past it each mutagen carries more, so that together they still carry about half
    // of the dead monster's points.
    static constexpr int kMaxMutagens = 500;

    // How many mutagens a death with these points leaves, before the cap.
    int MutagenCount(float points) const;

private:
    static constexpr float kMutagenPointsShare = 0.5f;
    static constexpr float kBoneScale = 0.5f;

    void SpawnMutagens(Vector3 center, float points);
    void SpawnMutagen(const Template& mutagen, Vector3 center);
};

}  // namespace ma
