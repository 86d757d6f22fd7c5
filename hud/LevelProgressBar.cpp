/*
 * Turns level progress into an arc and writes it to the ring's material. On an active object a
 * routine eases the arc to its new value frame by frame; on an inactive one the value is set at
 * once.
 */
#include "hud/LevelProgressBar.h"

#include "monster/MonsterLevelController.h"
#include "monster/MonsterUI.h"
#include "platform/GameTime.h"
#include "platform/Numbers.h"
#include "platform/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace ma {

namespace {
constexpr float kEmptyArc = 360.0f;
constexpr float kFullArc = 0.0f;
}  // namespace

void LevelProgressBar::Init(const MonsterUI& monsterUI) {
    if (SpriteRenderer* ring = _progressBar.get()) ring->SetColor(monsterUI.Color());
}

Material* LevelProgressBar::RingMaterial() const {
    SpriteRenderer* ring = _progressBar.get();
    return ring ? ring->material() : nullptr;
}

void LevelProgressBar::ShowProgress(const MonsterLevelController& levelController) {
    Material* material = RingMaterial();
    if (!material) return;
    // Progress 0.25 gives an arc of 270; anything above 1 is clamped and gives 0, the full ring.
    const float target = Lerp(kEmptyArc, kFullArc, Clamp01(levelController.LevelProgress()));
    if (!object().activeInHierarchy()) {
        material->SetFloat(_fillProperty, target);
        return;
    }
    StartRoutine(EaseArc(material, target));
}

Routine LevelProgressBar::EaseArc(Ref<Material> material, float target) {
    // Starting from the material's current value lets a ring caught in mid-ease go on from there
    // without a jump.
    const float start = material ? material->GetFloat(_fillProperty) : target;
    const Micros duration = ToMicros(_easeDuration);
    Micros elapsed = 0;
    // A duration of 0 skips the loop, so the division below is not reached with it.
    while (elapsed < duration) {
        co_await NextFrame();
        elapsed += time().deltaMicros();
        if (Material* m = material.get()) {
            m->SetFloat(_fillProperty, Lerp(start, target, ToSeconds(elapsed) / _easeDuration));
        }
    }
    // The last frame rarely lands exactly on the duration, so the exact target is written at the
    // end.
    if (Material* m = material.get()) m->SetFloat(_fillProperty, target);
}

}  // namespace ma
