/*
 * Puts together monsters, the player's monster and the punch marks out of components, and connects
 * the parts that need each other. BuildMonster loads one object with the parts in a set order and
 * hangs the model below it; BuildPlayer makes a parent with the controls, builds the monster under
 * it and then links the two. Things that appear later, such as bones, mutagens, the death effect
 * and other skins, are described as templates whose function fills an object when it is given one.
 * Components are added first and configured afterwards, so all of it relies on the caller's
 * lifecycle hold.
 */
#include "scenes/MonsterBuilder.h"

#include "collectibles/DestroyableToZeroScale.h"
#include "collectibles/PointsCollectible.h"
#include "collectibles/PointsCollectiblePicker.h"
#include "hud/LevelProgressPresenter.h"
#include "monster/AttackAnimationConstraint.h"
#include "monster/BlendAnimationWithBlendShapeValue.h"
#include "monster/BlendingShapeWithCurrentLevel.h"
#include "monster/DestroyableMonster.h"
#include "monster/ExplosionImpulse.h"
#include "monster/JumpPunch.h"
#include "monster/JumpPunchVFX.h"
#include "monster/JumpPunchVFXDirector.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterAnimateController.h"
#include "monster/MonsterController.h"
#include "monster/MonsterKiller.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterLevelScaler.h"
#include "monster/MonsterMove.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MonsterUI.h"
#include "monster/PlayerController.h"
#include "monster/PlayerMove.h"
#include "monster/PowerUpgrade.h"
#include "monster/SpeedModifyByLevel.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "scenes/GameContent.h"
#include "scenes/LooksContent.h"

namespace ma {

namespace {

Template DeathEffect() {
    return Template{"death effect", [](SceneObject& root) {
                        root.AddComponent<ParticleEffect>();
                        root.transform().SetLocalEulerAngles({-90, 0, 0});
                    }};
}

// Drawn with the look of that name.
void AddLook(SceneObject& root, std::string_view look) {
    // The assets come from the object's own engine when the function runs, so the templates need
    // not capture them.
    Dress(root.AddComponent<MeshRenderer>(), FindLook(root.scene().engine().assets(), look));
}

Template Bone() {
    return Template{"bone", [](SceneObject& root) { AddLook(root, "bone"); }};
}

// A mutagen is eaten like any small prop: it shrinks away when taken.
Template Mutagen(float radius) {
    // The radius is captured by value because the template outlives this call; a reference would
    // dangle.
    return Template{"mutagen", [radius](SceneObject& root) {
                        auto& body = root.AddComponent<Rigidbody>();
                        // Kinematic and without gravity, the mutagen stays where it is put instead
                        // of falling or being pushed.
                        body.isKinematic = true;
                        body.useGravity = false;
                        root.AddComponent<SphereCollider>().radius = radius;
                        auto& collectible = root.AddComponent<PointsCollectible>();
                        collectible.DestroyableBegaviour =
                            &root.AddComponent<DestroyableToZeroScale>();
                        AddLook(root, "mutagen");
                    }};
}

// The animation and the skinned mesh of a monster model.
Animator& DressModel(SceneObject& model, const std::string& meshName,
                     SkinnedMeshRenderer** mesh = nullptr) {
    auto& animator = model.AddComponent<Animator>();
    // The order is part of the contract, since the parameters are known by position: size, moving,
    // attack, jump punch. Add new ones at the end.
    animator.parameterList = {{kModelSize, Animator::ParameterType::Float},
                              {kModelMoving, Animator::ParameterType::Bool},
                              {kModelAttack, Animator::ParameterType::Trigger},
                              {kModelJumpPunch, Animator::ParameterType::Trigger}};
    animator.states = {"Idle", "Tap1", "Tap2", "Tap3", "BottleTap", "Win"};
    animator.defaultState = "Idle";
    // The mesh sits on a child, so the renderer must be looked for below the animator's object.
    SceneObject& skin = model.scene().CreateObject("skin", &model);
    auto& renderer = skin.AddComponent<SkinnedMeshRenderer>();
    // `meshName` serves twice, as the mesh's name and as the look to find, so a new skin needs a
    // look of the same name. "Fat" is the only blend shape and so has index 0.
    renderer.SetSharedMesh(Mesh{meshName, {"Fat"}});
    Dress(renderer, FindLook(model.scene().engine().assets(), meshName));
    // MonsterModelTemplate passes no pointer, as it has nowhere to keep the renderer.
    if (mesh) *mesh = &renderer;
    return animator;
}

// BuildMonster makes no other child, so the model is the first one unless the caller's object
// already had children.
void AddModel(SceneObject& monster, BuiltMonster& built) {
    SceneObject& model = monster.scene().CreateObject("model", &monster);
    built.animator = &DressModel(model, "monster body", &built.mesh);
}

}  // namespace

MonsterSetup MonsterSetupFrom(const GameContent& content, const MapRect& map) {
    // Name, nickname, color, position and punch marks keep their defaults here; the caller sets
    // them for each monster.
    MonsterSetup setup;
    setup.map = map;
    setup.levels = content.monster.levels;
    setup.mutagenKind = content.collectibles.mutagenKind;
    setup.tuning = content.monster.tuning;
    return setup;
}

BuiltMonster BuildMonster(Scene& scene, const MonsterSetup& setup, SceneObject* parent) {
    // The only use of `setup.name`: the other overload keeps the name its object already has.
    return BuildMonster(scene.CreateObject(setup.name, parent), setup);
}

BuiltMonster BuildMonster(SceneObject& o, const MonsterSetup& setup) {
    const MonsterTuning& tuning = setup.tuning;
    BuiltMonster built;
    built.object = &o;
    // This also moves an object the caller made, so a position set on it beforehand is lost unless
    // the setup repeats it.
    o.transform().SetPosition(setup.position);

    built.counter = &o.AddComponent<MonsterPointsCounter>();
    built.level = &o.AddComponent<MonsterLevelController>();
    built.level->_levelSystem = setup.levels;
    o.AddComponent<MonsterLevelScaler>();

    built.mover = &o.AddComponent<MonsterMove>();
    // The map's edges become the mover's limits on x and z, copied once; a later change to the map
    // does not reach the mover.
    built.mover->_minX = setup.map.minX;
    built.mover->_maxX = setup.map.maxX;
    built.mover->_minZ = setup.map.minZ;
    built.mover->_maxZ = setup.map.maxZ;
    built.mover->_baseMoveSpeed = tuning.baseMoveSpeed;
    built.mover->_minSpeed = tuning.minSpeed;
    built.mover->_maxSpeed = tuning.maxSpeed;
    built.mover->_rotationSpeed = tuning.rotationSpeed;
    // Added after the mover, which it looks for among its neighbours.
    o.AddComponent<SpeedModifyByLevel>();

    o.AddComponent<BlendingShapeWithCurrentLevel>();
    o.AddComponent<BlendAnimationWithBlendShapeValue>();
    o.AddComponent<MonsterAnimateController>();
    built.attackConstraint = &o.AddComponent<AttackAnimationConstraint>();
    built.killer = &o.AddComponent<MonsterKiller>();

    built.punch = &o.AddComponent<JumpPunch>();
    built.punch->_radius = tuning.jumpPunchRadius;
    auto& explosion = o.AddComponent<ExplosionImpulse>();
    explosion._explosionForce = tuning.explosionForce;
    // The punch is handed its explosion directly, so the two must be kept together when either is
    // replaced.
    built.punch->_explosion = &explosion;

    // The monster walks on the ground plane; nothing pulls it down. Body and mouth are sized for
    // level 0 and grow with the monster's scale.
    built.body = &o.AddComponent<Rigidbody>();
    built.body->useGravity = false;
    // The body collider is solid, while the mouth is a trigger that notices overlaps without
    // blocking. Both are sphere colliders on one object, so their order matters to code that asks
    // for the first.
    o.AddComponent<SphereCollider>().radius = tuning.bodyRadius;
    auto& mouth = o.AddComponent<SphereCollider>();
    mouth.isTrigger = true;
    mouth.radius = tuning.mouthRadius;
    built.picker = &o.AddComponent<PointsCollectiblePicker>();

    o.AddComponent<LevelProgressPresenter>();
    auto& ui = o.AddComponent<MonsterUI>();
    ui.Init(setup.nickname, setup.color);
    built.modelChanger = &o.AddComponent<ModelChanger>();

    built.death = &o.AddComponent<DestroyableMonster>();
    // The death part gets the monster's own counter, and templates instead of objects, so nothing
    // it leaves behind exists before it is needed.
    built.death->_pointsCounter = built.counter;
    built.death->_deathVFX = DeathEffect();
    built.death->_boneTemplate = Bone();
    built.death->_mutagenTemplate =
        PointsCollectibleTemplate{Mutagen(tuning.mutagenRadius), setup.mutagenKind};

    // The hub follows the parts it is handed, so each pointer below is already set.
    built.hub = &o.AddComponent<MonsterController>();
    built.hub->_destroyableBehaviour = built.death;
    built.hub->_monsterUI = &ui;
    built.hub->_modelChanger = built.modelChanger;
    built.hub->_jumpPunchVFXDirector = setup.punchMarks;

    // Fills in `animator` and `mesh`, which are null in `built` until this point.
    AddModel(o, built);
    return built;
}

BuiltPlayer BuildPlayer(Scene& scene, const PlayerSetup& setup) {
    BuiltPlayer player;
    SceneObject& root = scene.CreateObject("player");
    player.root = &root;
    // The controller finds the finger on its own object.
    player.move = &root.AddComponent<PlayerMove>();
    auto& power = root.AddComponent<PowerUpgrade>();
    // The power upgrade reaches the controller through the PowerUpgrade part, while the move speed
    // upgrade is given to it directly. Either may be null in the setup and is passed on as it is.
    power._upgradeSO = setup.powerUpgrade;
    player.controller = &root.AddComponent<PlayerController>();
    player.controller->_powerUpgrade = &power;
    player.controller->_moveSpeedUpgrade = setup.moveSpeedUpgrade;
    player.controller->_winRotation = setup.monster.tuning.winRotation;

    // The monster must exist before the two links below can be made: the finger drives its mover,
    // and the controller its hub.
    player.monster = BuildMonster(scene, setup.monster, &root);
    player.move->_moveHandler = player.monster.mover;
    player.controller->_monsterController = player.monster.hub;
    return player;
}

JumpPunchVFXDirector& BuildPunchMarks(Scene& scene, int marks) {
    SceneObject& root = scene.CreateObject("punch marks");
    // Raises the marks, as children of this root, 0.1 above the plane y = 0.
    root.transform().SetPosition({0, 0.1f, 0});
    auto& director = root.AddComponent<JumpPunchVFXDirector>();
    // Found or created by name, so a second call on the same assets reuses the material, and all
    // marks share it.
    Material* material = scene.engine().assets().Find<Material>("punch mark");
    if (!material) material = &scene.engine().assets().Create<Material>("punch mark");
    // The director is given no list here: the marks are tied to it only as children of its object,
    // so keep them under this root. A count of zero or less gives a director without marks.
    for (int i = 0; i < marks; ++i) {
        SceneObject& mark = scene.CreateObject("punch mark " + std::to_string(i), &root);
        auto& renderer = mark.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(material);
        Dress(renderer, FindLook(scene.engine().assets(), "punch mark"));
        auto& vfx = mark.AddComponent<JumpPunchVFX>();
        vfx._renderer = &renderer;
        vfx._vfx = &mark.AddComponent<ParticleEffect>();
    }
    return director;
}

Template MonsterModelTemplate(const std::string& name, const std::string& meshName) {
    // Uses the same DressModel as the starting model, so every skin has the same parameters,
    // states and blend shape and can take its place. `meshName` is copied into the function, which
    // may run long after this call.
    return Template{name, [meshName](SceneObject& model) { DressModel(model, meshName); }};
}

}  // namespace ma
