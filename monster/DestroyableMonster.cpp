/*
 * Turns a dead monster into what it leaves behind. Destroy hides the body, places the effect,
 * mutagens and bone at its position, and then raises Destroyed. The number of mutagens comes from
 * the monster's points; past the cap a richer kind is built so that fewer pickups carry the same
 * total. Every mutagen jumps from the centre to a random landing spot and cannot collide until it
 * gets there.
 */
#include "monster/DestroyableMonster.h"

#include <climits>
#include <cmath>
#include <memory>

#include "monster/MonsterPointsCounter.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/TemplateRotation.h"
#include "platform/Vector2.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/tween/TransformTweens.h"

namespace ma {

// Half of the points divided by what one mutagen is worth, rounded down: 1000 points at 10 each
// give 100 * 0.5 = 50. A missing kind or one worth 0 points divides by zero; the infinite or NaN
// result is caught below and gives no mutagens.
int DestroyableMonster::MutagenCount(float points) const {
    const PointsCollectibleInfo* kind = _mutagenTemplate.collectibleInfo;
    const float count = points / (kind ? kind->Points() : 0.0f) * kMutagenPointsShare;
    if (!std::isfinite(count) || count < 1.0f) return 0;
    // Beyond the int range the count would be undefined; no table gets there.
    return count >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

void DestroyableMonster::Destroy() {
    object().SetActive(false);
    const Vector3 position = transform().position();
    const Vector3 scale = transform().localScale();

    if (_deathVFX) {
        SceneObject& effect = InstantiateWithTemplateRotation(engine(), _deathVFX, position);
        effect.transform().SetLocalScale(scale * _effectScaleOffset);
        if (ParticleEffect* particles = effect.GetComponentInChildren<ParticleEffect>()) {
            particles->Play();
        }
    }
    if (_spawnMutagens && _mutagenTemplate.recipe) {
        const MonsterPointsCounter* counter = _pointsCounter.get();
        // A missing counter counts as 0 points, which leaves no mutagens but still lets the bone
        // and the event follow.
        SpawnMutagens(position, counter ? counter->PointsAmount() : 0.0f);
    }
    if (_boneTemplate) {
        SceneObject& bone = InstantiateWithTemplateRotation(engine(), _boneTemplate, position);
        bone.transform().SetLocalScale(scale * kBoneScale);
    }
    // Raised last, so listeners run when the body is hidden and the remains are already in the
    // scene.
    Destroyed.Invoke();
}

void DestroyableMonster::SpawnMutagens(Vector3 center, float points) {
    const int count = MutagenCount(points);
    // Up to the cap the configured kind is used as it is.
    if (count <= kMaxMutagens) {
        const Template mutagen = _mutagenTemplate.WithCollectibleInfo();
        for (int i = 0; i < count; ++i) SpawnMutagen(mutagen, center);
        return;
    }
    // A richer kind for fewer mutagens; each mutagen shares its ownership.
    const PointsCollectibleInfo& kind = *_mutagenTemplate.collectibleInfo;
    const auto richer = std::make_shared<PointsCollectibleInfo>();
    richer->SetName(kind.name());
    // Only the points differ from the configured kind. With a count of 2000 at 10 points each,
    // every one of the 500 mutagens carries 10 * 2000 / 500 = 40, and 500 * 40 equals 2000 * 10.
    richer->Init(kind.MinLevelToCollect(),
                 kind.Points() * static_cast<float>(count) / static_cast<float>(kMaxMutagens),
                 kind.TimeToDestroy(), kind.MomentalDestroyAfterLevel(), kind.MaxMultiply());
    const Template mutagen =
        PointsCollectibleTemplate{_mutagenTemplate.recipe, richer.get()}.WithCollectibleInfo();
    for (int i = 0; i < kMaxMutagens; ++i) SpawnMutagen(mutagen, center);
}

void DestroyableMonster::SpawnMutagen(const Template& recipe, Vector3 center) {
    const Vector2 offset = engine().random().InsideUnitCircle();
    SceneObject& mutagen = engine().Instantiate(recipe, center);
    // In flight it touches nothing, so nobody eats it before it lands.
    Rigidbody* body = mutagen.GetComponent<Rigidbody>();
    if (body) body->SetDetectCollisions(false);
    const Ref<Rigidbody> landing = body;
    // The random offset is flat: its y goes to world z, so the landing spot is at the height of
    // the centre.
    const Vector3 target(center.x + _mutagenSpawnRadius * offset.x, center.y,
                         center.z + _mutagenSpawnRadius * offset.y);
    // The callback holds a Ref and checks it, since the mutagen may be gone by the time the jump
    // completes.
    TweenJump(mutagen.transform(), target, _jumpPower, 1, _duration)
        .SetEase(_ease)
        .OnComplete([landing] {
            if (Rigidbody* b = landing.get()) b->SetDetectCollisions(true);
        });
}

void DestroyableMonster::Repair() {
    object().SetActive(true);
}

}  // namespace ma
