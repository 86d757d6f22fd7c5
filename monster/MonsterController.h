#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class AttackAnimationConstraint;
class BlendAnimationWithBlendShapeValue;
class BlendingShapeWithCurrentLevel;
class DestroyableObjectBehaviour;
class JumpPunch;
class JumpPunchVFXDirector;
class LevelProgressPresenter;
class ModelChanger;
class MonsterAnimateController;
class MonsterKiller;
class MonsterLevelController;
class MonsterLevelScaler;
class MonsterPointsCounter;
class MonsterUI;
class PointsCollectiblePicker;
class SkinnedMeshRenderer;
class SpeedModifyByLevel;

// The hub of one monster, the player's or a bot's. At creation it finds the monster's parts on
// its object and wires them to each other in a fixed order (the order decides which part hears
// a level change first); everyone else reaches the monster's points, level, killer and model
// through it. It also offers the monster-wide actions: die, respawn, size up, jump punch, cheer.
class MonsterController : public Component {
public:
    static constexpr float JUMP_PUNCH_ATTACK_DELAY = 0.5f;

    // Normally the monster's DestroyableMonster.
    Ref<DestroyableObjectBehaviour> _destroyableBehaviour;
    Ref<ma::MonsterUI> _monsterUI;
    Ref<ma::ModelChanger> _modelChanger;
    Ref<JumpPunchVFXDirector> _jumpPunchVFXDirector;

    ConfiguredEvent<> Died;
    ConfiguredEvent<> Respawned;

    MonsterLevelController* LevelController() const { return _levelController.get(); }
    MonsterPointsCounter* PointsCounter() const { return _pointsCounter.get(); }
    ma::MonsterUI* MonsterUI() const { return _monsterUI.get(); }
    ma::ModelChanger* ModelChanger() const { return _modelChanger.get(); }
    ma::MonsterKiller* MonsterKiller() const { return _monsterKiller.get(); }

    // After a skin change: the new model's mesh and animation controller.
    void OnModelChange();
    // Back with the default points, active again.
    void OnSpawn();
    void Die();
    // The win pose.
    void Fun();
    // The punch itself lands JUMP_PUNCH_ATTACK_DELAY seconds later, with the animation.
    void MakeJumpPunch();
    // Up by `levelAmount` rows of the level table; at the last row each level is worth a tenth
    // more points instead.
    void SizeUp(int levelAmount);

    // The attack animation after eating, when the kind eaten last deserves it.
    void TryAttack();
    // The attack animation after a kill, when the victim deserves it.
    void TryAttack(ma::MonsterController& monsterController);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnJumpPunchAnimationPlayed();

    Ref<MonsterAnimateController> _animateController;
    Ref<MonsterPointsCounter> _pointsCounter;
    Ref<PointsCollectiblePicker> _pointsCollectiblePicker;
    Ref<BlendAnimationWithBlendShapeValue> _blendAnimation;
    Ref<BlendingShapeWithCurrentLevel> _blendShapesChange;
    Ref<AttackAnimationConstraint> _attackAnimationConstraint;
    Ref<ma::MonsterKiller> _monsterKiller;
    Ref<SpeedModifyByLevel> _speedModifer;
    Ref<JumpPunch> _jumpPunch;
    Ref<MonsterLevelScaler> _levelScaler;
    Ref<MonsterLevelController> _levelController;
    Ref<LevelProgressPresenter> _levelProgressPresenter;
    Ref<SkinnedMeshRenderer> _monsterMeshRenderer;
};

}  // namespace ma
