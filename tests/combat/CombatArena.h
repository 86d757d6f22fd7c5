/*
 * Builds a small physics scene with complete monsters, props and punch marks, so that combat tests
 * can run real frames and read the results. The constructor fills the level table and creates the
 * marks first; monsters added later take the table and the director by pointer. AddMonster hands
 * back a record of pointers into the scene plus tallies that its own listeners keep up to date.
 * Time moves when a test calls Frames, and the engine member owns the scene and the assets behind
 * the references.
 */
#pragma once

#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "collectibles/DestroyableObjectBehaviour.h"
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
#include "monster/JumpPunchVFX.h"
#include "monster/JumpPunchVFXDirector.h"
#include "monster/LevelSystem.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterAnimateController.h"
#include "monster/MonsterController.h"
#include "monster/MonsterKiller.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterLevelScaler.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PointsCollectibleInfo.h"
#include "monster/SpeedModifyByLevel.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ma::test {

// Seconds per step in Frames, so 50 frames make one second of scene time.
constexpr float kFrame = 0.02f;

// Scenery that simply goes away when taken.
struct VanishingBehaviour : DestroyableObjectBehaviour {
    // The object is inactive before the event goes out, so listeners already see it gone. Nothing
    // is removed from the scene, which is why Repair can bring the same object back.
    void Destroy() override {
        object().SetActive(false);
        Destroyed.Invoke();
    }
    // Mirrors Destroy: active first, then the event, so a listener finds the object back in the
    // scene.
    void Repair() override {
        object().SetActive(true);
        Repaired.Invoke();
    }
};

// The model's parameter names are the model's own; the animation facade takes them by position.
inline const char* const kAttack = "Bite";
// Registered as a trigger, like the attack above, whereas the size below is a float. AddMonster
// lists these names in the animator's parameter list, so a test can address a parameter without
// spelling it out again.
inline const char* const kJumpPunch = "Slam";
inline const char* const kSize = "Bulk";

// A test's handle on one monster. The pointers don't own anything: the parts belong to the scene
// and last no longer than the arena. AddMonster fills in the pointers before it returns.
struct ArenaMonster {
    SceneObject* object = nullptr;
    MonsterController* hub = nullptr;
    MonsterPointsCounter* counter = nullptr;
    MonsterLevelController* level = nullptr;
    MonsterLevelScaler* scaler = nullptr;
    MonsterKiller* killer = nullptr;
    AttackAnimationConstraint* constraint = nullptr;
    JumpPunch* punch = nullptr;
    DestroyableMonster* death = nullptr;
    Rigidbody* body = nullptr;
    ModelChanger* changer = nullptr;
    Animator* animator = nullptr;
    SkinnedMeshRenderer* mesh = nullptr;
    // Raised by a listener on the hub's Died event and never reset, so a monster that dies,
    // respawns and dies again shows 2.
    int died = 0;
    int respawned = 0;
    // Victims in the order of the kills. A victim killed twice appears twice, since entries are
    // not checked for duplicates.
    std::vector<MonsterController*> killed;

    float Points() const { return counter->PointsAmount(); }
    // Looks at the whole hierarchy, so a monster under an inactive parent counts as dead even if
    // its own object is active.
    bool Alive() const { return object->activeInHierarchy(); }
};

// Settings for one AddMonster call. The setters return the same object so that they can be chained
// on a temporary, as in MonsterOptions().Named("a").WithPoints(40); AddMonster doesn't keep a
// reference to it after returning.
struct MonsterOptions {
    std::string name = "monster";
    // Applied with SetPosition after the parent is set, not as a local offset.
    Vector3 position;
    // The points from the first frame on.
    float points = 1.0f;
    bool kinematic = false;
    SceneObject* parent = nullptr;
    // More parts for the monster's object, added before the hub.
    std::function<void(SceneObject&)> extraParts;

    MonsterOptions& Named(std::string value) {
        name = std::move(value);
        return *this;
    }
    MonsterOptions& At(Vector3 value) {
        position = value;
        return *this;
    }
    MonsterOptions& WithPoints(float value) {
        points = value;
        return *this;
    }
    MonsterOptions& Kinematic(bool value = true) {
        kinematic = value;
        return *this;
    }
    // Stores the address only, so the parent object must still exist when AddMonster runs.
    MonsterOptions& Under(SceneObject& value) {
        parent = &value;
        return *this;
    }
    MonsterOptions& WithParts(std::function<void(SceneObject&)> value) {
        extraParts = std::move(value);
        return *this;
    }
};

// Monsters put together as the location's builder does: parts on the monster's object, the hub
// last, the model (animation controller and skinned mesh) on a child. Bodies are spheres of
// radius 1 without gravity; the eating trigger has radius 1.2. Row i of the ten-row level table
// costs 10 * i points (row 0: 1) and scales the body to 1 + i / 2.
class CombatArena {
public:
    CombatArena() {
        engine.log().SetConsole(false);
        // Row 0 is written by hand because the formula below would give it a cost of 0 instead of
        // 1. Its scale of 1 does match the formula.
        table._levels.emplace_back(1.0f, 1.0f);
        for (int i = 1; i < 10; ++i) {
            // Row 4, for example, costs 40 points and scales to 1 + 0.5 * 4 = 3; the last row, 9,
            // costs 90 and scales to 5.5.
            table._levels.emplace_back(10.0f * static_cast<float>(i),
                                       1.0f + 0.5f * static_cast<float>(i));
        }
        // Minimum level 0 and 5 points. The same asset is handed to every monster's death, so
        // changing it affects the mutagens of all monsters in the arena.
        mutagenKind.Init(0, 5.0f);
        // Has to come before the first AddMonster, which copies the director pointer into the hub;
        // until this call that pointer is null.
        BuildMarks();
    }

    ArenaMonster& AddMonster(const MonsterOptions& options) {
        // Stays in scope until the return, so the fields assigned after each AddComponent and the
        // model child created near the end all fall within the hold.
        Engine::LifecycleHold hold(engine);
        ArenaMonster& m = monsters.emplace_back();
        SceneObject& o = scene.CreateObject(options.name, options.parent);
        m.object = &o;
        o.transform().SetPosition(options.position);
        m.counter = &o.AddComponent<MonsterPointsCounter>();
        m.counter->DefaultPointsAmount = options.points;
        m.level = &o.AddComponent<MonsterLevelController>();
        // All monsters share this one table, so a row edited by a test changes it for each of
        // them.
        m.level->_levelSystem = &table;
        m.scaler = &o.AddComponent<MonsterLevelScaler>();
        o.AddComponent<SpeedModifyByLevel>();
        o.AddComponent<BlendingShapeWithCurrentLevel>();
        o.AddComponent<BlendAnimationWithBlendShapeValue>();
        o.AddComponent<MonsterAnimateController>();
        m.constraint = &o.AddComponent<AttackAnimationConstraint>();
        m.killer = &o.AddComponent<MonsterKiller>();
        m.punch = &o.AddComponent<JumpPunch>();
        m.punch->_radius = 10.0f;
        auto& explosion = o.AddComponent<ExplosionImpulse>();
        explosion._explosionForce = 100.0f;
        m.punch->_explosion = &explosion;
        m.body = &o.AddComponent<Rigidbody>();
        m.body->useGravity = false;
        m.body->isKinematic = options.kinematic;
        o.AddComponent<SphereCollider>().radius = 1.0f;
        // The second sphere on the same object. As a trigger it doesn't push anything, and it
        // reaches 0.2 beyond the solid body, so it can overlap a prop that the body hasn't touched
        // yet.
        auto& mouth = o.AddComponent<SphereCollider>();
        mouth.isTrigger = true;
        mouth.radius = 1.2f;
        o.AddComponent<PointsCollectiblePicker>();
        o.AddComponent<LevelProgressPresenter>();
        auto& ui = o.AddComponent<MonsterUI>();
        ui.Init(options.name, Color::red());
        m.changer = &o.AddComponent<ModelChanger>();
        m.death = &o.AddComponent<DestroyableMonster>();
        m.death->_pointsCounter = m.counter;
        m.death->_deathVFX = DeathEffect();
        m.death->_boneTemplate = Bone();
        // The mutagen template leaves its collectible without a kind; the kind is paired with it
        // here.
        m.death->_mutagenTemplate = PointsCollectibleTemplate{Mutagen(), &mutagenKind};
        // At this point the other parts exist, but the hub and the model child do not, so a
        // callback can look up the former and not the latter.
        if (options.extraParts) options.extraParts(o);

        m.hub = &o.AddComponent<MonsterController>();
        m.hub->_destroyableBehaviour = m.death;
        m.hub->_monsterUI = &ui;
        m.hub->_modelChanger = m.changer;
        m.hub->_jumpPunchVFXDirector = director;

        SceneObject& model = scene.CreateObject("model", &o);
        m.animator = &model.AddComponent<Animator>();
        // The order matters because parameters are taken by position: size, walk, attack, jump
        // punch. Swapping two entries would drive the wrong parameter even though the names are
        // still right.
        m.animator->parameterList = {{kSize, Animator::ParameterType::Float},
                                     {"Walk", Animator::ParameterType::Bool},
                                     {kAttack, Animator::ParameterType::Trigger},
                                     {kJumpPunch, Animator::ParameterType::Trigger}};
        m.animator->states = {"Idle", "Win"};
        m.animator->defaultState = "Idle";
        SceneObject& skin = scene.CreateObject("skin", &model);
        m.mesh = &skin.AddComponent<SkinnedMeshRenderer>();
        m.mesh->SetSharedMesh(Mesh{"body", {"Fat"}});

        // The listeners outlive this function, so they capture a pointer to the list element by
        // value. It stays valid when more monsters are added.
        ArenaMonster* self = &m;
        m.hub->Died.AddListener([self] { ++self->died; });
        m.hub->Respawned.AddListener([self] { ++self->respawned; });
        m.killer->Killed.AddListener(
            [self](MonsterController& victim) { self->killed.push_back(&victim); });
        return m;
    }

    // A static eatable prop with a small sphere collider.
    SceneObject& AddCollectible(const PointsCollectibleInfo& kind, Vector3 position,
                                float radius = 0.05f) {
        Engine::LifecycleHold hold(engine);
        SceneObject& o = scene.CreateObject("prop");
        o.transform().SetPosition(position);
        // No Rigidbody is added, which is what makes the prop static.
        o.AddComponent<SphereCollider>().radius = radius;
        auto& collectible = o.AddComponent<PointsCollectible>();
        collectible.SetCollectibleInfo(&kind);
        // Taking the prop deactivates it rather than deleting it, so the returned reference can
        // still be inspected afterwards.
        collectible.DestroyableBegaviour = &o.AddComponent<VanishingBehaviour>();
        return o;
    }

    // Makes a new asset on each call, even for equal arguments, so two kinds can be changed
    // independently. The engine's assets own it.
    PointsCollectibleInfo& Kind(int minLevel, float points) {
        auto& kind = engine.assets().Create<PointsCollectibleInfo>("kind");
        kind.Init(minLevel, points);
        return kind;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }

    // Objects of the scene's root with this name.
    std::vector<SceneObject*> Roots(const std::string& name) const {
        std::vector<SceneObject*> found;
        for (SceneObject* root : scene.roots()) {
            // An object marked for destruction can still be listed among the roots; skipping it
            // keeps it out of a test's count. Children are not searched, so a match under a parent
            // is not found.
            if (root->name() == name && !root->destroyPending()) found.push_back(root);
        }
        return found;
    }

    static Template DeathEffect() {
        return Template{"death effect", [](SceneObject& root) {
                            root.AddComponent<ParticleEffect>();
                            root.transform().SetLocalEulerAngles({-90, 0, 0});
                        }};
    }
    static Template Bone() {
        return Template{"bone", [](SceneObject& root) {
                            root.transform().SetLocalEulerAngles({0, 30, 0});
                        }};
    }
    static Template Mutagen() {
        return Template{"mutagen", [](SceneObject& root) {
                            // Kinematic and without gravity, so neither falling nor collisions
                            // move a mutagen; its position changes when code sets it.
                            auto& body = root.AddComponent<Rigidbody>();
                            body.isKinematic = true;
                            body.useGravity = false;
                            root.AddComponent<SphereCollider>().radius = 0.3f;
                            auto& collectible = root.AddComponent<PointsCollectible>();
                            collectible.DestroyableBegaviour =
                                &root.AddComponent<VanishingBehaviour>();
                        }};
    }

    // Must stay the first member: the scene, table, kind and material below are initialised from
    // it in declaration order, and it is destroyed after them.
    Engine engine;
    Scene& scene = engine.CreateScene("arena");
    LevelSystem& table = engine.assets().Create<LevelSystem>("levels");
    PointsCollectibleInfo& mutagenKind = engine.assets().Create<PointsCollectibleInfo>("mutagen");
    Material& markMaterial = engine.assets().Create<Material>("punch mark");
    JumpPunchVFXDirector* director = nullptr;
    std::vector<JumpPunchVFX*> marks;
    // A list keeps the addresses that the listeners hold.
    std::list<ArenaMonster> monsters;

private:
    // Two ground marks under a director raised 0.1 above the ground.
    void BuildMarks() {
        Engine::LifecycleHold hold(engine);
        SceneObject& root = scene.CreateObject("punch marks");
        // The marks are children with no offset of their own, so they sit at height 0.1 as well.
        root.transform().SetPosition({0, 0.1f, 0});
        director = &root.AddComponent<JumpPunchVFXDirector>();
        for (int i = 0; i < 2; ++i) {
            SceneObject& mark = scene.CreateObject("mark " + std::to_string(i), &root);
            auto& renderer = mark.AddComponent<MeshRenderer>();
            renderer.SetSharedMaterial(&markMaterial);
            auto& vfx = mark.AddComponent<JumpPunchVFX>();
            vfx._renderer = &renderer;
            vfx._vfx = &mark.AddComponent<ParticleEffect>();
            // Added in creation order, so marks[0] belongs to "mark 0" and marks[1] to "mark 1".
            marks.push_back(&vfx);
        }
    }
};

}  // namespace ma::test
