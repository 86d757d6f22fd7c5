/*
 * Checks the jump punch by stepping a simulated arena in frames of 0.02 s. The fixture puts one
 * kinematic monster at kHome with 1 point, and tests place props and crates around it at chosen
 * distances. A punch started through the hub takes effect 25 frames later, while one called on the
 * punch itself acts at once. Objects a test adds get one frame before the punch. Results are read
 * from the props, the points, the crates' velocities and the arena's punch marks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "collectibles/PointsCollectible.h"
#include "monster/ExplosionImpulse.h"
#include "monster/JumpPunch.h"
#include "monster/JumpPunchVFX.h"
#include "monster/JumpPunchVFXDirector.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "support/MonsterArena.h"
#include "support/Printers.h"

namespace ma::test {
namespace {

constexpr Vector3 kHome{0, 1, 0};

class JumpPunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        monster = &arena.AddMonster(MonsterOptions().At(kHome).Kinematic());
        arena.Frames(1);
    }

    ArenaProp& Prop(Vector3 offset, int minLevel = 0) {
        // Level 0 gives the shared food worth 3 points; a higher level gives a kind worth 7, so
        // the points also tell which prop was eaten.
        return arena.AddProp(minLevel == 0 ? food : arena.Kind(minLevel, 7), kHome + offset);
    }
    // The punch marks of the arena's director, in the order it uses them.
    std::vector<JumpPunchVFX*> Marks() const {
        return arena.punchMarks->object().GetComponentsInChildren<JumpPunchVFX>();
    }
    // A free body with a small collider, thrown by explosions only on their layer.
    Rigidbody& Crate(Vector3 offset, int layer) {
        Engine::LifecycleHold hold(arena.engine);
        SceneObject& crate = arena.scene.CreateObject("crate");
        crate.SetLayer(layer);
        crate.transform().SetPosition(kHome + offset);
        auto& body = crate.AddComponent<Rigidbody>();
        body.useGravity = false;
        crate.AddComponent<SphereCollider>().radius = 0.1f;
        return body;
    }

    MonsterArena arena;
    // Taken from the arena, so it has to be declared after it: members are initialised in
    // declaration order.
    PointsCollectibleInfo& food = arena.Kind(0, 3);
    ArenaMonster* monster = nullptr;
};

TEST_F(JumpPunchTest, LandsHalfASecondAfterTheAnimationAndEatsWhatItReaches) {
    // The distances bracket the reach of 2.0: 1.9 and about 1.84 (1.3 on both axes) lie inside,
    // 2.1 outside. The level 4 prop is near enough at 1.5 but too high for a starting monster.
    ArenaProp& near = Prop({1.9f, 0, 0});
    ArenaProp& diagonal = Prop({1.3f, 0, -1.3f});
    ArenaProp& far = Prop({0, 0, 2.1f});
    ArenaProp& tooBig = Prop({-1.5f, 0, 0}, 4);
    Rigidbody& thrown = Crate({0, 0, -1.8f}, ExplosionImpulse::TARGET_LAYER);
    Rigidbody& untouched = Crate({-1.8f, 0, 0.5f}, 0);
    arena.Frames(1);

    monster->hub->MakeJumpPunch();
    EXPECT_TRUE(monster->animator->IsTriggerSet(kModelJumpPunch));
    // 24 frames are 0.48 s, one short of the half second, so nothing may be eaten yet.
    arena.Frames(24);
    EXPECT_FALSE(near.Taken());
    EXPECT_FLOAT_EQ(monster->Points(), 1);

    arena.Frames(1);
    // Radius 10 × scale modifier 0.2 at the starting scale.
    EXPECT_FLOAT_EQ(monster->punch->Radius(), 2.0f);
    EXPECT_TRUE(near.Taken());
    EXPECT_TRUE(diagonal.Taken());
    EXPECT_FALSE(far.Taken());
    EXPECT_FALSE(tooBig.Taken());
    EXPECT_FLOAT_EQ(monster->Points(), 1 + 3 + 3);
    // The crate sat at z -1.8, so a push away from the monster gives a negative z velocity. The
    // other crate, about 1.87 away, is also within reach and stays still because of its layer.
    EXPECT_LT(thrown.velocity().z, -1.0f);
    EXPECT_EQ(untouched.velocity(), Vector3::zero());
}

TEST_F(JumpPunchTest, TheReachGrowsWithTheMonstersScale) {
    monster->hub->SizeUp(2);  // row 2: scale 2
    // 0.6 s lets the growth finish before the props are placed, because the reach follows the
    // current scale: 10 × 0.2 × 2 = 4.0, between the 3.9 and 4.1 used below.
    arena.Frames(30);
    ASSERT_FLOAT_EQ(monster->object->transform().localScale().x, 2.0f);
    ArenaProp& reached = Prop({3.9f, 0, 0}, 2);
    ArenaProp& beyond = Prop({-4.1f, 0, 0});
    arena.Frames(1);

    monster->hub->MakeJumpPunch();
    arena.Frames(25);
    EXPECT_FLOAT_EQ(monster->punch->Radius(), 4.0f);
    EXPECT_TRUE(reached.Taken());
    EXPECT_FALSE(beyond.Taken());
}

TEST_F(JumpPunchTest, EachCollectibleIsEatenOnceEvenWithSeveralColliders) {
    ArenaProp& prop = Prop({1, 0, 1});
    {
        Engine::LifecycleHold hold(arena.engine);
        // A second collider on the same prop makes the punch able to find it twice; counting both
        // would end at 1 + 3 + 3 = 7 points instead of 4.
        prop.object->AddComponent<SphereCollider>().radius = 0.2f;
    }
    arena.Frames(1);
    monster->punch->Punch();
    EXPECT_TRUE(prop.Taken());
    EXPECT_FLOAT_EQ(monster->Points(), 1 + 3);
}

TEST_F(JumpPunchTest, PunchMarksAreUsedInTurnAndFadeOutAfterThreeSeconds) {
    auto alpha = [](JumpPunchVFX& mark) { return mark._renderer->material()->color().a; };
    const std::vector<JumpPunchVFX*> marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    JumpPunchVFX& first = *marks[0];
    JumpPunchVFX& second = *marks[1];
    // A mark is invisible until it is first shown.
    EXPECT_FLOAT_EQ(alpha(first), 0);

    monster->hub->MakeJumpPunch();
    arena.Frames(25);
    // On the ground under the monster, raised by the director's height.
    EXPECT_EQ(first.transform().position(), kHome + Vector3(0, 0.1f, 0));
    EXPECT_EQ(first.transform().localScale(), Vector3::one());
    EXPECT_EQ(first._vfx->playCount(), 1);
    arena.Frames(5);
    EXPECT_NEAR(alpha(first), 160.0f / 255.0f, 1e-5f);
    arena.Frames(140);  // 2.9 s after the show
    EXPECT_NEAR(alpha(first), 160.0f / 255.0f, 1e-5f);
    arena.Frames(80);  // 4.5 s: fading
    EXPECT_GT(alpha(first), 0.0f);
    EXPECT_LT(alpha(first), 160.0f / 255.0f);
    arena.Frames(76);  // 6.02 s
    EXPECT_FLOAT_EQ(alpha(first), 0.0f);

    // Moving the monster shows that a mark is placed where the punch lands. With two marks, this
    // punch takes the second and the next one returns to the first.
    monster->body->SetPosition({5, 1, 5});
    monster->hub->MakeJumpPunch();
    arena.Frames(25);
    EXPECT_EQ(second._vfx->playCount(), 1);
    EXPECT_EQ(second.transform().position(), Vector3(5, 1.1f, 5));
    monster->hub->MakeJumpPunch();
    arena.Frames(25);
    EXPECT_EQ(first._vfx->playCount(), 2);
}

TEST_F(JumpPunchTest, AMarkShownAgainIsNotFadedByItsEarlierShow) {
    JumpPunchVFX& mark = *Marks()[0];
    mark.Show();
    arena.Frames(100);  // 2 s
    mark.Show();
    arena.Frames(75);  // 3.5 s after the first show, 1.5 s after the second
    // Had the first show's fade stayed scheduled, it would have begun at 3 s and the alpha would
    // already be below 160/255 here.
    EXPECT_NEAR(mark._renderer->material()->color().a, 160.0f / 255.0f, 1e-5f);
}

}  // namespace
}  // namespace ma::test
