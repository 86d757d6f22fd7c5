/*
 * Places a skin's 3D model on its page and dresses it as locked or unlocked. Init creates the
 * model and finds its mesh; Show then reads the progress and sets the mesh shape, bottle, liquid,
 * text and tap reaction together, so they agree. Show does nothing before Init, and has to run
 * again after the progress changes. The animation calls are passed on to the tap reaction and the
 * unlock animation.
 */
#include "progression/MonsterModelView3D.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Numbers.h"
#include "platform/SceneObject.h"
#include "platform/TextFormat.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Text3D.h"
#include "progression/MenuTapReaction.h"
#include "progression/MonsterModel.h"
#include "progression/SkinUnlockAnimation.h"

namespace ma {

namespace {
// The blend shape that swells a skin inside its bottle, at full weight.
constexpr int kBottledShape = 0;
constexpr float kBottledWeight = 100.0f;
constexpr float kFacingDegrees = 180.0f;
}  // namespace

void MonsterModelView3D::Init(MonsterModel& monsterModel) {
    _monsterModel = &monsterModel;
    const SceneObject* point = _modelPositionPoint.get();
    // Without a position point the model stands at this object's own position.
    const Vector3 position = point ? point->transform().position() : transform().position();
    // Each call creates another model under this object, so a view is initialised once.
    SceneObject& model =
        engine().Instantiate(monsterModel.Template(), position,
                             Quaternion::Euler(0.0f, kFacingDegrees, 0.0f), &transform());
    _skinnedMeshRenderer = model.GetComponentInChildren<SkinnedMeshRenderer>(true);
}

void MonsterModelView3D::Show() {
    const MonsterModel* model = _monsterModel;
    if (!model) return;
    // The lock state, the text and the liquid's height share this rounded percentage, so they
    // cannot disagree.
    const int progress = RoundToInt(model->GetUnlockProgress());
    SkinnedMeshRenderer* mesh = _skinnedMeshRenderer.get();
    // The full weight is set for either state; the unlocked branch below takes it back to 0.
    if (mesh) mesh->SetBlendShapeWeight(kBottledShape, kBottledWeight);
    _isLocked = IsUnlocking(progress);
    MenuTapReaction* tap = _tapReaction.get();
    SceneObject* bottle = _lockedBulb.get();
    SceneObject* liquid = _liquid.get();
    Text3D* text = _unlockProgress.get();
    if (_isLocked) {
        if (tap) tap->EnableLockedReaction();
        if (bottle) bottle->SetActive(true);
        if (text) text->SetText(Format("{0}%", {progress}));
        if (liquid) {
            // Just the height shrinks: at 30 percent the liquid stands at 0.7 of its full height,
            // and at 0 percent it is full.
            liquid->transform().SetLocalScale(
                {1.0f, 1.0f - static_cast<float>(progress) / 100.0f, 1.0f});
        }
    } else {
        if (tap) tap->EnableUnlockedReaction();
        if (mesh) mesh->SetBlendShapeWeight(kBottledShape, 0.0f);
        if (bottle) bottle->SetActive(false);
        if (text) text->SetText(std::string());
        // A zero scale makes the liquid vanish while its object stays active; the locked branch
        // sets all three axes again.
        if (liquid) liquid->transform().SetLocalScale(Vector3::zero());
    }
}

void MonsterModelView3D::PlayBottleAnimation() {
    // The tap reaction knocks according to the lock state Show last gave it, so Show should run
    // first.
    if (MenuTapReaction* tap = _tapReaction.get()) tap->PlayBottleAnimation();
}

void MonsterModelView3D::PlayUnlockAnimation() {
    if (SkinUnlockAnimation* animation = _unlockAnimation.get()) animation->Play();
}

void MonsterModelView3D::PrepeareForUnlockAnimation() {
    // Show switches the bottle off for an unlocked skin; this brings it back without touching the
    // lock state, the mesh or the tap reaction.
    if (SceneObject* bottle = _lockedBulb.get()) bottle->SetActive(true);
}

}  // namespace ma
