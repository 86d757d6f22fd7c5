/*
 * Ties the parts of a monster together. OnCreate finds them on the object and hands each its
 * dependencies, OnEnable and OnDisable add and remove the event links between them, and
 * OnModelChange points them at a new model. Points changes and kills lead to TryAttack, which asks
 * the constraint before playing the attack. Spawning, dying, jump punches and size-ups enter here
 * and are passed on to the parts. A part that is absent is skipped.
 */
#include "monster/MonsterController.h"

#include "collectibles/DestroyableObjectBehaviour.h"
#include "collectibles/PointsCollectiblePicker.h"
#include "hud/LevelProgressPresenter.h"
#include "monster/AttackAnimationConstraint.h"
#include "monster/BlendAnimationWithBlendShapeValue.h"
#include "monster/BlendingShapeWithCurrentLevel.h"
#include "monster/JumpPunch.h"
#include "monster/JumpPunchVFXDirector.h"
#include "monster/Level.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterAnimateController.h"
#include "monster/MonsterKiller.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterLevelScaler.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MonsterUI.h"
#include "monster/PointsCollectibleInfo.h"
#include "monster/SpeedModifyByLevel.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ma {
namespace {

// TryAttack is overloaded, so the casts pick one version for use as a template argument. Adding
// and removing go through the same constant and therefore name the same listener.
constexpr auto kTryAttackOnPointsChange =
    static_cast<void (MonsterController::*)()>(&MonsterController::TryAttack);
constexpr auto kTryAttackOnKill =
    static_cast<void (MonsterController::*)(MonsterController&)>(&MonsterController::TryAttack);

// A size-up at the last row is worth this share of the points per level.
constexpr float kTopLevelSizeUpDivisor = 10.0f;

}  // namespace

void MonsterController::OnCreate() {
    ExpectConfigured();
    SceneObject& o = object();
    _animateController = o.GetComponent<MonsterAnimateController>();
    _pointsCounter = o.GetComponent<MonsterPointsCounter>();
    _blendAnimation = o.GetComponent<BlendAnimationWithBlendShapeValue>();
    _blendShapesChange = o.GetComponent<BlendingShapeWithCurrentLevel>();
    _attackAnimationConstraint = o.GetComponent<AttackAnimationConstraint>();
    _monsterKiller = o.GetComponent<ma::MonsterKiller>();
    _speedModifer = o.GetComponent<SpeedModifyByLevel>();
    _levelController = o.GetComponent<MonsterLevelController>();
    _levelScaler = o.GetComponent<MonsterLevelScaler>();
    _levelProgressPresenter = o.GetComponent<LevelProgressPresenter>();
    _pointsCollectiblePicker = o.GetComponent<PointsCollectiblePicker>();
    _jumpPunch = o.GetComponent<JumpPunch>();

    // The order below is the order in which the parts hear a level change.
    ma::ModelChanger* modelChanger = _modelChanger.get();
    // The model comes first, because the animator and mesh used by the steps below are taken from
    // it.
    if (modelChanger) {
        modelChanger->Init();
        _monsterMeshRenderer = modelChanger->meshRenderer();
    }
    MonsterAnimateController* animate = _animateController.get();
    Animator* animator = modelChanger ? modelChanger->animator() : nullptr;
    if (animate && animator) animate->Init(*animator);
    MonsterLevelController* level = _levelController.get();
    MonsterPointsCounter* counter = _pointsCounter.get();
    SkinnedMeshRenderer* mesh = _monsterMeshRenderer.get();
    // The shape subscribes to LevelChanged in here, before OnEnable adds UpdateValue. On a level
    // change the new weight is therefore on the mesh before UpdateValue copies it to the animator;
    // the other way round the animation would lag one change behind.
    if (BlendingShapeWithCurrentLevel* shapes = _blendShapesChange.get(); shapes && mesh && level) {
        shapes->Init(*mesh, *level);
    }
    if (level && counter) level->Init(*counter);
    if (MonsterLevelScaler* scaler = _levelScaler.get(); scaler && level) scaler->Init(*level);
    if (AttackAnimationConstraint* constraint = _attackAnimationConstraint.get();
        constraint && level) {
        constraint->Init(*level);
    }
    if (ma::MonsterKiller* killer = _monsterKiller.get(); killer && counter) killer->Init(*counter);
    if (BlendAnimationWithBlendShapeValue* blend = _blendAnimation.get();
        blend && mesh && animate) {
        blend->Init(*mesh, *animate);
    }
    if (SpeedModifyByLevel* speed = _speedModifer.get(); speed && level) speed->Init(*level);
    if (JumpPunch* punch = _jumpPunch.get(); punch && counter) punch->Init(*counter);
}

void MonsterController::OnFirstFrame() {
    LevelProgressPresenter* presenter = _levelProgressPresenter.get();
    if (!presenter) return;
    MonsterLevelController* level = _levelController.get();
    const ma::MonsterUI* ui = _monsterUI.get();
    if (level && ui) presenter->Init(*level, *ui);
    if (MonsterPointsCounter* counter = _pointsCounter.get()) {
        // Added once, outside the OnEnable and OnDisable pair, so switching the monster off does
        // not remove it.
        counter->PointsAmountChanged.AddListener<&LevelProgressPresenter::ShowProgress>(*presenter);
    }
}

// Every link added here has its counterpart in OnDisable. A new one needs both, or it would be
// added again each time the monster is switched back on.
void MonsterController::OnEnable() {
    MonsterLevelController* level = _levelController.get();
    BlendAnimationWithBlendShapeValue* blend = _blendAnimation.get();
    if (level && blend) {
        level->LevelChanged.AddListener<&BlendAnimationWithBlendShapeValue::UpdateValue>(*blend);
    }
    if (MonsterPointsCounter* counter = _pointsCounter.get()) {
        counter->PointsAmountChanged.AddListener<kTryAttackOnPointsChange>(*this);
    }
    if (ma::ModelChanger* changer = _modelChanger.get()) {
        changer->Changed.AddListener<&MonsterController::OnModelChange>(*this);
    }
    if (ma::MonsterKiller* killer = _monsterKiller.get()) {
        killer->Killed.AddListener<kTryAttackOnKill>(*this);
    }
    PointsCollectiblePicker* picker = _pointsCollectiblePicker.get();
    MonsterAnimateController* animate = _animateController.get();
    if (picker && animate) {
        // A failed collection plays the attack directly, without asking the constraint.
        picker->CollectingFailed.AddListener<&MonsterAnimateController::Attack>(*animate);
    }
    // UpdateValue is not subscribed while the monster is disabled, so this catches up with any
    // weight change missed in the meantime.
    if (blend) blend->UpdateValue();
}

void MonsterController::OnDisable() {
    MonsterLevelController* level = _levelController.get();
    BlendAnimationWithBlendShapeValue* blend = _blendAnimation.get();
    if (level && blend) {
        level->LevelChanged.RemoveListener<&BlendAnimationWithBlendShapeValue::UpdateValue>(*blend);
    }
    if (MonsterPointsCounter* counter = _pointsCounter.get()) {
        counter->PointsAmountChanged.RemoveListener<kTryAttackOnPointsChange>(*this);
    }
    if (ma::ModelChanger* changer = _modelChanger.get()) {
        changer->Changed.RemoveListener<&MonsterController::OnModelChange>(*this);
    }
    if (ma::MonsterKiller* killer = _monsterKiller.get()) {
        killer->Killed.RemoveListener<kTryAttackOnKill>(*this);
    }
    PointsCollectiblePicker* picker = _pointsCollectiblePicker.get();
    MonsterAnimateController* animate = _animateController.get();
    if (picker && animate) {
        picker->CollectingFailed.RemoveListener<&MonsterAnimateController::Attack>(*animate);
    }
}

// Runs on every change of points, whatever caused it, and judges by the last thing collected.
// Before the first meal there is none, and no attack plays.
void MonsterController::TryAttack() {
    ExpectCreated("TryAttack");
    const MonsterPointsCounter* counter = _pointsCounter.get();
    const AttackAnimationConstraint* constraint = _attackAnimationConstraint.get();
    MonsterAnimateController* animate = _animateController.get();
    if (!counter || !constraint || !animate) return;
    const PointsCollectibleInfo* last = counter->LastCollected();
    if (last && constraint->CheckForAttackAbility(*last)) animate->Attack();
}

void MonsterController::TryAttack(MonsterController& monsterController) {
    ExpectCreated("TryAttack");
    const AttackAnimationConstraint* constraint = _attackAnimationConstraint.get();
    MonsterAnimateController* animate = _animateController.get();
    if (!constraint || !animate) return;
    // The victim's level controller goes in as a pointer because the victim may not have one.
    if (constraint->CheckForAttackAbility(monsterController.LevelController())) animate->Attack();
}

// ModelChanger raises its event after taking the new model's parts, so the renderer and animator
// read here are already the new ones.
void MonsterController::OnModelChange() {
    ExpectCreated("OnModelChange");
    ma::ModelChanger* changer = _modelChanger.get();
    if (!changer) return;
    _monsterMeshRenderer = changer->meshRenderer();
    SkinnedMeshRenderer* mesh = _monsterMeshRenderer.get();
    MonsterAnimateController* animate = _animateController.get();
    if (Animator* animator = changer->animator(); animate && animator) animate->Init(*animator);
    if (BlendAnimationWithBlendShapeValue* blend = _blendAnimation.get();
        blend && mesh && animate) {
        blend->Init(*mesh, *animate);
    }
    MonsterLevelController* level = _levelController.get();
    if (BlendingShapeWithCurrentLevel* shapes = _blendShapesChange.get(); shapes && mesh && level) {
        // Writes the current level's weight to the new mesh, which knows nothing of it yet. The
        // level controller is the same as before, so the listener order set up in OnCreate stays.
        shapes->Init(*mesh, *level);
    }
}

void MonsterController::OnSpawn() {
    // Reset comes before activation: on an inactive monster TryAttack is not subscribed, so the
    // change of points cannot set off an attack. OnEnable then copies the resulting shape weight
    // to the animator.
    if (MonsterPointsCounter* counter = _pointsCounter.get()) counter->Reset();
    object().SetActive(true);
    Respawned.Invoke();
}

void MonsterController::Die() {
    if (DestroyableObjectBehaviour* destroyable = _destroyableBehaviour.get()) {
        destroyable->Destroy();
    }
    // Raised after Destroy, so listeners find the death already carried out; it is raised even
    // when there is no destroyable behaviour.
    Died.Invoke();
}

void MonsterController::Fun() {
    ExpectCreated("Fun");
    if (MonsterAnimateController* animate = _animateController.get()) animate->Win();
}

// Only the animation starts now. The eating and the explosion follow after the delay, from
// wherever the monster stands by then.
void MonsterController::MakeJumpPunch() {
    ExpectCreated("MakeJumpPunch");
    if (MonsterAnimateController* animate = _animateController.get()) animate->JumpPunch();
    // Scheduled calls end with this component, so `this` is alive whenever the call runs.
    Schedule(JUMP_PUNCH_ATTACK_DELAY, [this] { OnJumpPunchAnimationPlayed(); });
}

void MonsterController::OnJumpPunchAnimationPlayed() {
    if (JumpPunch* punch = _jumpPunch.get()) punch->Punch();
    if (JumpPunchVFXDirector* director = _jumpPunchVFXDirector.get()) {
        // Position and scale are read after the punch, so growth applied during it also shows in
        // the mark.
        director->Play(transform().position(), transform().localScale());
    }
}

// Raises the monster by handing the counter a level row rather than setting an index on the level
// controller. Below the last row the target index is capped; on the last row, where no higher one
// exists, points are added instead.
void MonsterController::SizeUp(int levelAmount) {
    ExpectCreated("SizeUp");
    MonsterLevelController* level = _levelController.get();
    MonsterPointsCounter* counter = _pointsCounter.get();
    if (!level || !counter) return;
    const int current = level->CurrentLevelIndex();
    const int last = level->LastLevelIndex();
    if (current == last) {
        const float points = counter->PointsAmount();
        // The row is made up on the spot: more points but the last row's scale, so the body size
        // asked for stays the same. With 1000 points and levelAmount 2 the price is 1000 + 1000 *
        // 2 / 10 = 1200.
        counter->ChangeLevel(
            Level(points + points * static_cast<float>(levelAmount) / kTopLevelSizeUpDivisor,
                  level->LastLevel().ScaleValue()));
        return;
    }
    // With a last index of 10, going up 4 from 3 gives 7, and going up 5 from 8 stops at 10.
    // Comparing with the remaining distance first means a huge levelAmount is never added to
    // current, where it could overflow.
    const int target = levelAmount >= last - current ? last : current + levelAmount;
    // A levelAmount of 0 leaves the target at the current level. Passing that row on would hand
    // the counter the row's own price in place of points gathered since.
    if (target != current) counter->ChangeLevel(level->GetLevelByIndex(target));
}

}  // namespace ma
