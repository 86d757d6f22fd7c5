#include <gtest/gtest.h>

#include "collectibles/PointsCollectible.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/GameFixture.h"
#include "scenes/MonsterBuilder.h"

namespace ma {
namespace {

// One monster wears the first hydrant of the city down; a second one arrives in the very step
// the first eats it. The hydrant is switched off by the eating, so the second monster never
// hears of it: it cannot take the hydrant a second time in its next stay (which another prop
// beside it brings on).
class OneCollectibleTwoMonstersTest : public test::GameFixture {
protected:
    BuiltMonster AddMonster(const char* name, Vector3 at) {
        Engine::LifecycleHold hold(engine);
        MonsterSetup setup = MonsterSetupFrom(*content, content->locations.at("City").map);
        setup.name = name;
        setup.position = at;
        return BuildMonster(engine.activeScene(), setup);
    }
};

TEST_F(OneCollectibleTwoMonstersTest, TheSecondMonsterNeverHearsOfAHydrantEatenInTheStepItArrives) {
    BuildLocation();
    engine.Seconds(3.2f);
    PointsCollectible* hydrant = nullptr;
    for (PointsCollectible* c : engine.FindComponents<PointsCollectible>()) {
        if (c->object().name() == "hydrant 0") hydrant = c;
    }
    ASSERT_TRUE(hydrant);
    int collected = 0;
    hydrant->Collected.AddListener([&] { ++collected; });

    // The hydrant stands at (4, 0.5, 0), 0.6 wide: both mouths reach it, no body touches it.
    const BuiltMonster first = AddMonster("first", {4, 1, 1.3f});
    const BuiltMonster second = AddMonster("second", {40, 1, 40});
    {
        Engine::LifecycleHold hold(engine);
        SceneObject& post = engine.activeScene().CreateObject("post");
        post.transform().SetPosition({2.8f, 1, -1.3f});
        post.AddComponent<BoxCollider>().size = {0.2f, 0.2f, 0.2f};
    }
    const float firstPoints = first.counter->PointsAmount();
    const float secondPoints = second.counter->PointsAmount();
    bool arrived = false;
    for (int frame = 0; frame < 100 && collected == 0; ++frame) {
        // The next stay of the first monster is the one that eats.
        // What durability is left, in seconds of one monster's stays.
        const float left = hydrant->CollectibleInfo()->TimeToDestroy() * hydrant->DestroyProgress();
        if (!arrived && frame > 0 && left <= test::kFrame + 1e-4f) {
            second.body->SetPosition({4, 1, -1.3f});
            arrived = true;
        }
        engine.Step(test::kFrame);
    }
    ASSERT_TRUE(arrived);
    ASSERT_EQ(collected, 1);
    EXPECT_GT(first.counter->PointsAmount(), firstPoints);
    engine.Seconds(1.0f);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(second.counter->PointsAmount(), secondPoints);
    EXPECT_EQ(test::Problems(log), std::vector<std::string>{});
}

}  // namespace
}  // namespace ma
