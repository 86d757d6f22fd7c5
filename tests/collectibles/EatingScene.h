/*
 * Builds a small arena for tests of monsters eating props. A test makes a kind, adds monsters and
 * props that refer to it, moves the monsters and steps the engine, then reads the counters and the
 * recorded display calls. Monsters and props are each assembled under a lifecycle hold, so their
 * parts start once they are all in place. The counters are written by listeners that keep their
 * addresses, so the entries have to stay where they are.
 */
#pragma once

#include <list>
#include <string>
#include <vector>

#include "collectibles/CollectibleInfoOutput.h"
#include "collectibles/DestroyableToZeroScale.h"
#include "collectibles/PointsCollectible.h"
#include "collectibles/PointsCollectiblePicker.h"
#include "monster/LevelSystem.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace ma::test {

// Records what the eating trigger tells the heads-up display.
struct RecordingInfoOutput : CollectibleInfoOutput {
    // Each call is appended, so repeated calls for one collectible remain visible to a test.
    void ShowDestroyProgress(PointsCollectible& collectible) override {
        destroyBars.push_back(&collectible);
    }
    void ShowLevelToDestroy(PointsCollectible& collectible) override {
        levelLabels.push_back(&collectible);
    }
    std::vector<PointsCollectible*> destroyBars;
    std::vector<PointsCollectible*> levelLabels;
};

// The part of the monster hub that eating needs: the level follows the points.
struct LevelWiring : Component {
    // Added to the monster before the counter and the level, so it depends on the hold in
    // AddMonster: created at once, it would find neither and leave the level unconnected.
    void OnCreate() override {
        auto* counter = object().GetComponent<MonsterPointsCounter>();
        auto* level = object().GetComponent<MonsterLevelController>();
        if (counter && level) level->Init(*counter);
    }
};

struct EatingMonster {
    SceneObject* object = nullptr;
    Rigidbody* body = nullptr;
    MonsterPointsCounter* counter = nullptr;
    MonsterLevelController* level = nullptr;
    PointsCollectiblePicker* picker = nullptr;
    int collectingFailed = 0;

    // Moves the physics body rather than the transform.
    void MoveTo(Vector3 position) const { body->SetPosition(position); }
};

// The destroyable stays null for a prop added without a destroy behaviour.
struct EatableProp {
    SceneObject* object = nullptr;
    PointsCollectible* collectible = nullptr;
    DestroyableToZeroScale* destroyable = nullptr;
    int collected = 0;
};

// Monsters with a mouth trigger (radius 1) on a kinematic body, and props with a unit box
// collider, on a physics world stepped 64 times a second, so that eating durations come out in
// whole steps. Row i of the level table costs 10 * i points. Monsters do not report each other.
class EatingScene {
public:
    // A power of two, so the step is exact in floating point and sums of it gather no rounding
    // error: 1 s is 64 steps.
    static constexpr float kStep = 1.0f / 64.0f;
    static constexpr int kMonsterLayer = 8;

    EatingScene() {
        engine.log().SetConsole(false);
        engine.time().SetFixedDeltaTime(kStep);
        engine.physics().IgnoreLayerCollision(kMonsterLayer, kMonsterLayer);
        // Rows 0 to 7 cost 0 to 70 points, so the table covers levels up to 7.
        for (int i = 0; i < 8; ++i) table._levels.emplace_back(10.0f * i, 1.0f);
    }

    PointsCollectibleInfo& Kind(int minLevel, float points, float timeToDestroy, int momental,
                                float maxMultiply = 1.0f) {
        auto& kind = engine.assets().Create<PointsCollectibleInfo>("kind");
        kind.Init(minLevel, points, timeToDestroy, momental, maxMultiply);
        return kind;
    }

    // At `level` from its first frame on.
    EatingMonster& AddMonster(int level, Vector3 position, bool withDisplay = false) {
        Engine::LifecycleHold hold(engine);
        EatingMonster& m = monsters.emplace_back();
        m.object = &scene.CreateObject("monster " + std::to_string(monsters.size()));
        m.object->SetLayer(kMonsterLayer);
        m.object->transform().SetPosition(position);
        m.object->AddComponent<LevelWiring>();
        m.counter = &m.object->AddComponent<MonsterPointsCounter>();
        // The starting points match the cost of the row: level 3 starts with 30.
        m.counter->DefaultPointsAmount = 10.0f * static_cast<float>(level);
        m.level = &m.object->AddComponent<MonsterLevelController>();
        m.level->_levelSystem = &table;
        m.body = &m.object->AddComponent<Rigidbody>();
        // Kinematic and without gravity, so a monster stays where the test puts it.
        m.body->isKinematic = true;
        m.body->useGravity = false;
        auto& mouth = m.object->AddComponent<SphereCollider>();
        mouth.isTrigger = true;
        mouth.radius = 1.0f;
        m.picker = &m.object->AddComponent<PointsCollectiblePicker>();
        // Monsters share one display, so a test that uses several should ask for it just where it
        // wants the calls recorded.
        if (withDisplay) m.picker->_collectibleInfoPresenter = &display;
        // Points into the list entry, which keeps its address as more monsters are added.
        int* failures = &m.collectingFailed;
        m.picker->CollectingFailed.AddListener([failures] { ++*failures; });
        return m;
    }

    // With a shrinking destroy behaviour unless `destroyable` is false.
    EatableProp& AddProp(const PointsCollectibleInfo& kind, Vector3 position,
                         bool destroyable = true) {
        Engine::LifecycleHold hold(engine);
        EatableProp& p = props.emplace_back();
        p.object = &scene.CreateObject("prop " + std::to_string(props.size()));
        p.object->transform().SetPosition(position);
        p.object->AddComponent<BoxCollider>();
        p.collectible = &p.object->AddComponent<PointsCollectible>();
        p.collectible->SetCollectibleInfo(&kind);
        if (destroyable) {
            p.destroyable = &p.object->AddComponent<DestroyableToZeroScale>();
            // Ties the collectible to the behaviour that removes it; adding the component alone
            // does not set this field.
            p.collectible->DestroyableBegaviour = p.destroyable;
        }
        int* collected = &p.collected;
        p.collectible->Collected.AddListener([collected] { ++*collected; });
        return p;
    }

    void Step(int steps = 1) {
        // The frame time equals the fixed physics step, so a frame and a physics step advance
        // together.
        for (int i = 0; i < steps; ++i) engine.Step(kStep);
    }

    // Comes first because the scene, the level table and the display are initialised from it in
    // declaration order.
    Engine engine;
    Scene& scene = engine.CreateScene("arena");
    LevelSystem& table = engine.assets().Create<LevelSystem>("levels");
    RecordingInfoOutput& display = scene.CreateObject("hud").AddComponent<RecordingInfoOutput>();
    // Lists keep the addresses that the listeners hold.
    std::list<EatingMonster> monsters;
    std::list<EatableProp> props;
};

}  // namespace ma::test
