/*
 * Kills monsters through their hub and checks what the death leaves in the scene, how the dropped
 * mutagens fly and become food, and what a respawn restores. Each test builds its own arena, runs
 * some frames so the monsters are in play, then triggers the death and looks for the remains by
 * name among the root objects. Much is checked directly after Die() with no frame in between, so
 * those results have to be in place when the call returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collectibles/PointsCollectible.h"
#include "monster/DestroyableMonster.h"
#include "monster/MonsterController.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"
#include "support/MonsterArena.h"
#include "support/Printers.h"

namespace ma::test {
namespace {

// Away from the origin on all three axes, so remains left at a default position would not pass for
// correct ones.
constexpr Vector3 kHome{10, 1, -5};

// A bone turned in its template, to show that the monster's death keeps the template's turn.
void WithTurnedBone(BuiltMonster& m) {
    // Replaces the arena's template while the monster is being built, so it is in place before the
    // first frame.
    m.death->_boneTemplate = Template{"bone", [](SceneObject& root) {
                                          root.transform().SetLocalEulerAngles({0, 30, 0});
                                      }};
}

TEST(DeathTest, LeavesABoneAnEffectAndMutagensForHalfThePoints) {
    struct Case {
        float points;
        float mutagenPoints;
        // Half the points divided by the worth of one mutagen, rounded down: 100 gives 50 / 5 =
        // 10, while 9 gives 4.5 / 5 and so none. A worth of 0 yields none as well. For 100000 the
        // count would be 10000, so it is held at 500 and each is worth 50000 / 500 = 100.
        int mutagens;
        // What each mutagen is worth.
        float each;
    };
    // Past 500 mutagens a death leaves 500 richer ones.
    const Case cases[] = {
        {100, 5, 10, 5}, {9, 5, 0, 0}, {10, 5, 1, 5}, {100, 0, 0, 0}, {100000, 5, 500, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points, mutagens of " +
                     std::to_string(c.mutagenPoints));
        MonsterArena arena;
        arena.mutagenKind._points = c.mutagenPoints;
        ArenaMonster& monster = arena.AddMonster(
            MonsterOptions().At(kHome).WithPoints(c.points).Kinematic().Varied(WithTurnedBone));
        arena.Frames(30);
        // Read before the death, as the effect and the bone are measured against the size the
        // living monster had.
        const Vector3 scale = monster.object->transform().localScale();
        std::vector<std::string> order;
        monster.death->Destroyed.AddListener([&] { order.push_back("destroyed"); });
        monster.hub->Died.AddListener([&] { order.push_back("died"); });

        monster.hub->Die();
        EXPECT_FALSE(monster.Alive());
        // The death behaviour reports first and the hub after it, so Died listeners can count on
        // the destruction having been announced.
        EXPECT_EQ(order, (std::vector<std::string>{"destroyed", "died"}));
        const auto mutagens = arena.Roots("mutagen");
        EXPECT_EQ(mutagens.size(), static_cast<std::size_t>(c.mutagens));
        for (const SceneObject* mutagen : mutagens) {
            EXPECT_EQ(mutagen->GetComponent<PointsCollectible>()->CollectibleInfo()->Points(),
                      c.each);
        }

        const auto effects = arena.Roots("death effect");
        // A fatal check, because the next lines index the first element.
        ASSERT_EQ(effects.size(), 1u);
        const Transform& effect = effects[0]->transform();
        EXPECT_EQ(effect.position(), kHome);
        EXPECT_EQ(effect.localScale(), scale * 0.75f);
        // Compared as an angle with a small tolerance, since composed rotations pick up rounding
        // errors. The effect keeps its template's turn of -90 degrees about x.
        EXPECT_LT(Quaternion::Angle(effect.rotation(), Quaternion::Euler(-90, 0, 0)), 0.01f);
        EXPECT_EQ(effects[0]->GetComponent<ParticleEffect>()->playCount(), 1);

        const auto bones = arena.Roots("bone");
        ASSERT_EQ(bones.size(), 1u);
        EXPECT_EQ(bones[0]->transform().position(), kHome);
        EXPECT_EQ(bones[0]->transform().localScale(), scale * 0.5f);
        EXPECT_LT(Quaternion::Angle(bones[0]->transform().rotation(), Quaternion::Euler(0, 30, 0)),
                  0.01f);
    }
}

TEST(DeathTest, MutagensJumpOutUntouchableAndLandWhereOthersCanEatThem) {
    MonsterArena arena;
    arena.mutagenKind._points = 5;
    // 40 points leave 20 for mutagens, which at 5 each makes the four expected below.
    ArenaMonster& victim = arena.AddMonster(MonsterOptions().At(kHome).WithPoints(40).Kinematic());
    ArenaMonster& eater =
        arena.AddMonster(MonsterOptions().At({-50, 1, -50}).WithPoints(10).Kinematic());
    arena.Frames(1);

    victim.hub->Die();
    const auto mutagens = arena.Roots("mutagen");
    ASSERT_EQ(mutagens.size(), 4u);
    for (SceneObject* m : mutagens) {
        EXPECT_EQ(m->transform().position(), kHome);
        EXPECT_FALSE(m->GetComponent<Rigidbody>()->detectCollisions);
    }
    // In flight they pass through the eater's mouth without being eaten.
    eater.body->SetPosition(kHome);
    // Ten frames fall within the flight; the 15 after them are enough to finish it.
    arena.Frames(10);
    EXPECT_FLOAT_EQ(eater.Points(), 10);
    // Moved away before the landing, or the eater could take mutagens as soon as they become
    // touchable and spoil the checks below.
    eater.body->SetPosition({-50, 1, -50});
    arena.Frames(15);

    for (SceneObject* m : mutagens) {
        const Vector3 landed = m->transform().position();
        EXPECT_FLOAT_EQ(landed.y, kHome.y);
        // The height is unchanged, so this bounds the horizontal distance to 10, with a little
        // room for rounding.
        EXPECT_LE((landed - kHome).magnitude(), 10.0f + 1e-4f);
        EXPECT_TRUE(m->GetComponent<Rigidbody>()->detectCollisions);
    }
    const float before = eater.Points();
    eater.body->SetPosition(mutagens[0]->transform().position());
    arena.Frames(3);
    EXPECT_TRUE(mutagens[0]->GetComponent<PointsCollectible>()->IsDestroyed());
    // At least 5 and not exactly 5, because other mutagens may have landed within reach of the
    // same mouth.
    EXPECT_GE(eater.Points(), before + 5);
}

TEST(DeathTest, RespawnBringsTheMonsterBackWithItsDefaultPoints) {
    MonsterArena arena;
    ArenaMonster& monster = arena.AddMonster(MonsterOptions().At(kHome).WithPoints(12));
    arena.Frames(1);
    monster.hub->SizeUp(3);
    monster.hub->Die();
    int changes = 0;
    // Subscribed after the size-up and the death, so the count covers the respawn alone, which
    // must announce the points exactly once.
    monster.counter->PointsAmountChanged.AddListener([&] { ++changes; });

    monster.hub->OnSpawn();
    EXPECT_TRUE(monster.Alive());
    EXPECT_FLOAT_EQ(monster.Points(), 12);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(monster.respawned, 1);
    // The level has to match the restored 12 points, not whatever the size-up led to.
    EXPECT_EQ(monster.level->CurrentLevelIndex(), 1);
}

}  // namespace
}  // namespace ma::test
