#pragma once

#include <string>
#include <vector>

#include "monster/BlendAnimationWithBlendShapeValue.h"
#include "monster/BlendingShapeWithCurrentLevel.h"
#include "monster/Level.h"
#include "monster/LevelSystem.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterAnimateController.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterLevelScaler.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/SpeedModifyByLevel.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ma::test {

// Wires a monster's parts the way the monster hub does, in the hub's order: at creation the model,
// the animation facade, the shape, the level controller, the scaler, the animation size and the
// speed; while enabled the animation size follows the level and a model swap re-initialises the
// model's parts. Parts missing from the object are skipped.
struct TestMonsterHub : Component {
    void OnCreate() override {
        SceneObject& o = object();
        animate = o.GetComponent<MonsterAnimateController>();
        counter = o.GetComponent<MonsterPointsCounter>();
        blendAnimation = o.GetComponent<BlendAnimationWithBlendShapeValue>();
        blendShapes = o.GetComponent<BlendingShapeWithCurrentLevel>();
        speed = o.GetComponent<SpeedModifyByLevel>();
        levelController = o.GetComponent<MonsterLevelController>();
        scaler = o.GetComponent<MonsterLevelScaler>();
        if (modelChanger) {
            modelChanger->Init();
            mesh = modelChanger->meshRenderer();
            if (animate && modelChanger->animator()) animate->Init(*modelChanger->animator());
        }
        if (blendShapes && mesh && levelController) blendShapes->Init(*mesh, *levelController);
        if (levelController && counter) levelController->Init(*counter);
        if (scaler && levelController) scaler->Init(*levelController);
        if (blendAnimation && mesh && animate) blendAnimation->Init(*mesh, *animate);
        if (speed && levelController) speed->Init(*levelController);
    }
    void OnEnable() override {
        if (levelController && blendAnimation) {
            levelController->LevelChanged
                .AddListener<&BlendAnimationWithBlendShapeValue::UpdateValue>(*blendAnimation);
        }
        if (modelChanger) modelChanger->Changed.AddListener<&TestMonsterHub::OnModelChange>(*this);
        if (blendAnimation) blendAnimation->UpdateValue();
    }
    void OnDisable() override {
        if (levelController && blendAnimation) {
            levelController->LevelChanged
                .RemoveListener<&BlendAnimationWithBlendShapeValue::UpdateValue>(*blendAnimation);
        }
        if (modelChanger)
            modelChanger->Changed.RemoveListener<&TestMonsterHub::OnModelChange>(*this);
    }
    void OnModelChange() {
        mesh = modelChanger->meshRenderer();
        if (animate && modelChanger->animator()) animate->Init(*modelChanger->animator());
        if (blendAnimation && mesh && animate) blendAnimation->Init(*mesh, *animate);
        if (blendShapes && mesh && levelController) blendShapes->Init(*mesh, *levelController);
    }

    ModelChanger* modelChanger = nullptr;  // configured
    MonsterAnimateController* animate = nullptr;
    MonsterPointsCounter* counter = nullptr;
    BlendAnimationWithBlendShapeValue* blendAnimation = nullptr;
    BlendingShapeWithCurrentLevel* blendShapes = nullptr;
    SpeedModifyByLevel* speed = nullptr;
    MonsterLevelController* levelController = nullptr;
    MonsterLevelScaler* scaler = nullptr;
    SkinnedMeshRenderer* mesh = nullptr;
};

// A table whose row i is priced prices[i] and scaled 1 + i / 2.
inline LevelSystem& MakeLevelTable(Engine& engine, const std::vector<float>& prices) {
    auto& table = engine.assets().Create<LevelSystem>("levels");
    for (std::size_t i = 0; i < prices.size(); ++i) {
        table._levels.emplace_back(prices[i], 1.0f + 0.5f * static_cast<float>(i));
    }
    return table;
}

// A monster model: an animation controller with the four parameters in the expected order (names
// prefixed, to show they are taken by position) and the tap, bottle and win states, and a
// skinned mesh with one blend shape on a child.
inline Template MonsterModel(std::string name, std::string prefix = "") {
    return Template{name, [prefix](SceneObject& root) {
                        auto& animator = root.AddComponent<Animator>();
                        animator.parameterList = {
                            {prefix + "Size", Animator::ParameterType::Float},
                            {prefix + "IsMoving", Animator::ParameterType::Bool},
                            {prefix + "Attack", Animator::ParameterType::Trigger},
                            {prefix + "JumpPunch", Animator::ParameterType::Trigger},
                        };
                        animator.states = {"Idle", "Tap1", "Tap2", "Tap3", "BottleTap", "Win"};
                        animator.defaultState = "Idle";
                        SceneObject& body = root.scene().CreateObject("body", &root);
                        body.AddComponent<SkinnedMeshRenderer>().SetSharedMesh(
                            Mesh{root.name() + " mesh", {"Fat"}});
                        root.transform().SetLocalScale({3, 3, 3});
                        root.transform().SetLocalPosition({1, 2, 3});
                        root.transform().SetLocalEulerAngles({0, 45, 0});
                    }};
}

struct PointsMonster {
    SceneObject* object = nullptr;
    MonsterPointsCounter* counter = nullptr;
    MonsterLevelController* level = nullptr;
};

// A monster with hub, points counter and level controller, created and enabled; its first frame
// (the points reset to the default) comes with the next Step.
inline PointsMonster MakePointsMonster(Scene& scene, LevelSystem& table, float defaultPoints = 1.0f,
                                       const char* name = "monster") {
    Engine::LifecycleHold hold(scene.engine());
    PointsMonster m;
    m.object = &scene.CreateObject(name);
    m.object->AddComponent<TestMonsterHub>();
    m.counter = &m.object->AddComponent<MonsterPointsCounter>();
    m.counter->DefaultPointsAmount = defaultPoints;
    m.level = &m.object->AddComponent<MonsterLevelController>();
    m.level->_levelSystem = &table;
    return m;
}

// Sets the points to exactly `points` through the counter's own operation.
inline void SetPoints(MonsterPointsCounter& counter, float points) {
    counter.ChangeLevel(Level(points, 0.0f));
}

}  // namespace ma::test
