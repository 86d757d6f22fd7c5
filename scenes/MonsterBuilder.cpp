#include "scenes/MonsterBuilder.h"

#include "collectibles/DestroyableToZeroScale.h"
#include "collectibles/PointsCollectible.h"
#include "collectibles/PointsCollectiblePicker.h"
#include "hud/LevelProgressPresenter.h"
#include "match/MonsterUI.h"
#include "monster/AttackAnimationConstraint.h"
#include "monster/BlendAnimationWithBlendShapeValue.h"
#include "monster/BlendingShapeWithCurrentLevel.h"
#include "monster/DestroyableMonster.h"
#include "monster/ExplosionImpulse.h"
#include "monster/JumpPunch.h"
#include "monster/JumpPunchVFXDirector.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterAnimateController.h"
#include "monster/MonsterController.h"
#include "monster/MonsterKiller.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterLevelScaler.h"
#include "monster/MonsterMove.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PlayerController.h"
#include "monster/PlayerMove.h"
#include "monster/PowerUpgrade.h"
#include "monster/SpeedModifyByLevel.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ma {

namespace {

Template DeathEffect() {
    return Template{"death effect", [](SceneObject& root) {
                        root.AddComponent<ParticleEffect>();
                        root.transform().SetLocalEulerAngles({-90, 0, 0});
                    }};
}

Template Bone() {
    return Template{"bone", [](SceneObject&) {}};
}

// A mutagen is eaten like any small prop: it shrinks away when taken.
Template Mutagen(float radius) {
    return Template{"mutagen", [radius](SceneObject& root) {
                        auto& body = root.AddComponent<Rigidbody>();
                        body.isKinematic = true;
                        body.useGravity = false;
                        root.AddComponent<SphereCollider>().radius = radius;
                        auto& collectible = root.AddComponent<PointsCollectible>();
                        collectible.DestroyableBegaviour =
                            &root.AddComponent<DestroyableToZeroScale>();
                    }};
}

void AddModel(Scene& scene, SceneObject& monster, BuiltMonster& built) {
    SceneObject& model = scene.CreateObject("model", &monster);
    built.animator = &model.AddComponent<Animator>();
    built.animator->parameterList = {{kModelSize, Animator::ParameterType::Float},
                                     {kModelMoving, Animator::ParameterType::Bool},
                                     {kModelAttack, Animator::ParameterType::Trigger},
                                     {kModelJumpPunch, Animator::ParameterType::Trigger}};
    built.animator->states = {"Idle", "Tap1", "Tap2", "Tap3", "BottleTap", "Win"};
    built.animator->defaultState = "Idle";
    SceneObject& skin = scene.CreateObject("skin", &model);
    skin.AddComponent<SkinnedMeshRenderer>().SetSharedMesh(Mesh{"monster body", {"Fat"}});
}

}  // namespace

BuiltMonster BuildMonster(Scene& scene, const MonsterSetup& setup, SceneObject* parent) {
    BuiltMonster built;
    SceneObject& o = scene.CreateObject(setup.name, parent);
    built.object = &o;
    o.transform().SetPosition(setup.position);

    built.counter = &o.AddComponent<MonsterPointsCounter>();
    auto& level = o.AddComponent<MonsterLevelController>();
    level._levelSystem = setup.levels;
    o.AddComponent<MonsterLevelScaler>();

    built.mover = &o.AddComponent<MonsterMove>();
    built.mover->_minX = setup.map.minX;
    built.mover->_maxX = setup.map.maxX;
    built.mover->_minZ = setup.map.minZ;
    built.mover->_maxZ = setup.map.maxZ;
    const MonsterTuning& tuning = setup.tuning;
    built.mover->_baseMoveSpeed = tuning.baseMoveSpeed;
    built.mover->_minSpeed = tuning.minSpeed;
    built.mover->_maxSpeed = tuning.maxSpeed;
    built.mover->_rotationSpeed = tuning.rotationSpeed;
    o.AddComponent<SpeedModifyByLevel>();

    o.AddComponent<BlendingShapeWithCurrentLevel>();
    o.AddComponent<BlendAnimationWithBlendShapeValue>();
    o.AddComponent<MonsterAnimateController>();
    o.AddComponent<AttackAnimationConstraint>();
    o.AddComponent<MonsterKiller>();

    auto& punch = o.AddComponent<JumpPunch>();
    punch._radius = tuning.jumpPunchRadius;
    auto& explosion = o.AddComponent<ExplosionImpulse>();
    explosion._explosionForce = tuning.explosionForce;
    punch._explosion = &explosion;

    // The monster walks on the ground plane; nothing pulls it down.
    built.body = &o.AddComponent<Rigidbody>();
    built.body->useGravity = false;
    // Body and mouth at level 0; both grow with the monster's scale.
    o.AddComponent<SphereCollider>().radius = tuning.bodyRadius;
    auto& mouth = o.AddComponent<SphereCollider>();
    mouth.isTrigger = true;
    mouth.radius = tuning.mouthRadius;
    built.picker = &o.AddComponent<PointsCollectiblePicker>();

    o.AddComponent<LevelProgressPresenter>();
    auto& ui = o.AddComponent<MonsterUI>();
    ui.Init(setup.nickname, setup.color);
    auto& changer = o.AddComponent<ModelChanger>();

    auto& death = o.AddComponent<DestroyableMonster>();
    death._pointsCounter = built.counter;
    death._deathVFX = DeathEffect();
    death._boneTemplate = Bone();
    death._mutagenTemplate =
        PointsCollectibleTemplate{Mutagen(tuning.mutagenRadius), setup.mutagenKind};

    built.hub = &o.AddComponent<MonsterController>();
    built.hub->_destroyableBehaviour = &death;
    built.hub->_monsterUI = &ui;
    built.hub->_modelChanger = &changer;
    built.hub->_jumpPunchVFXDirector = setup.punchMarks;

    AddModel(scene, o, built);
    return built;
}

BuiltPlayer BuildPlayer(Scene& scene, const MonsterSetup& setup, UpgradeSO& powerUpgrade,
                        UpgradeSO& moveSpeedUpgrade) {
    BuiltPlayer player;
    SceneObject& root = scene.CreateObject("player");
    player.root = &root;
    // The controller finds the finger on its own object.
    player.move = &root.AddComponent<PlayerMove>();
    auto& power = root.AddComponent<PowerUpgrade>();
    power._upgradeSO = &powerUpgrade;
    player.controller = &root.AddComponent<PlayerController>();
    player.controller->_powerUpgrade = &power;
    player.controller->_moveSpeedUpgrade = &moveSpeedUpgrade;
    player.controller->_winRotation = setup.tuning.winRotation;

    player.monster = BuildMonster(scene, setup, &root);
    player.move->_moveHandler = player.monster.mover;
    player.controller->_monsterController = player.monster.hub;
    return player;
}

}  // namespace ma
