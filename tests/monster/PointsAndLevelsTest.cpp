/*
 * Checks how a monster's points counter and level controller work together: the tests change the
 * points by eating, killing, resetting or setting them, then read back the level, the progress and
 * the events. The fixture runs one frame first, so the default points are in place before a test
 * begins. The bonus, the last eaten kind and the last level, once reached, carry over from one
 * call to the next, so the order of calls and of table rows matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collectibles/PointsCollectible.h"
#include "monster/LevelSystem.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/SceneObject.h"
#include "support/MonsterArena.h"
#include "support/TestAssets.h"

namespace ma::test {
namespace {

// A monster of the game on the arena's ten-row table (last index 9; row 3 scales to 2.5).
class PointsAndLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        monster = &arena.AddMonster(MonsterOptions());
        monster->level->LevelChanged.AddListener([this] { ++levelChanges; }, monster->object);
        arena.Frames(1);
        // Cleared after the first frame has applied the default points, so a test counts just the
        // changes it causes.
        levelChanges = 0;
    }

    // With the default momental of 0 the multiplier has no effect and eating gives the plain
    // points.
    PointsCollectibleInfo& Kind(int minLevel, float points, int momental = 0,
                                float maxMultiply = 2) {
        return MakeKind(arena.engine, minLevel, points, 1.0f, momental, maxMultiply);
    }
    // A collectible of no kind and no destroy behaviour, created.
    PointsCollectible& Collectible(const char* name) {
        Engine::LifecycleHold hold(arena.engine);
        return arena.scene.CreateObject(name).AddComponent<PointsCollectible>();
    }
    // Another monster, far from the first.
    ArenaMonster& Other(const char* name, float points) {
        return arena.AddMonster(MonsterOptions().Named(name).At({50, 0, 50}).WithPoints(points));
    }

    MonsterArena arena;
    ArenaMonster* monster = nullptr;
    int levelChanges = 0;
};

TEST_F(PointsAndLevelsTest, CreationRaisesLevelZeroAndTheFirstFrameAppliesTheDefaultPoints) {
    std::vector<int> seenIndexes;
    ArenaMonster& m = arena.AddMonster(
        MonsterOptions().Named("big").At({50, 0, 50}).WithPoints(35).Varied([&](BuiltMonster& b) {
            // The listener is added while the monster is being built, because level 0 is raised
            // before AddMonster returns and a later listener would miss it. The pointer is copied
            // into the lambda so that nothing depends on b after this callback.
            MonsterLevelController* level = b.level;
            level->LevelChanged.AddListener(
                [&seenIndexes, level] { seenIndexes.push_back(level->CurrentLevelIndex()); },
                b.object);
        }));
    EXPECT_EQ(seenIndexes, std::vector<int>{0});
    EXPECT_FLOAT_EQ(m.counter->PointsAmount(), 1.0f) << "the default waits for the first frame";
    arena.Frames(1);
    EXPECT_FLOAT_EQ(m.counter->PointsAmount(), 35.0f);
    // 35 lies between the prices 30 and 40, so the level goes straight to row 3 with one event and
    // none for rows 1 and 2.
    EXPECT_EQ(seenIndexes, (std::vector<int>{0, 3}));
}

TEST_F(PointsAndLevelsTest, LevelIsTheLastRowWhosePriceThePointsReach) {
    struct Case {
        float from;
        float to;
        int expectedIndex;
        int expectedChanges;
    };
    const Case cases[] = {
        {1, 10, 1, 1},      // a price equal to the points counts as reached
        {1, 9.99f, 0, 0},   // just short: no event
        {1, 45, 4, 1},      // several levels in one step: one event
        {45, 20, 2, 1},     // down as well as up
        {45, 0.5f, 0, 1},   // below the first price: the first level
        {20, 20.5f, 2, 0},  // same row: no event
        {1, 1000, 9, 1},    // beyond the last price
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        SetPoints(*monster->counter, c.from);
        // The move to the starting points may itself change the level, so the count restarts
        // before the move under test.
        levelChanges = 0;
        SetPoints(*monster->counter, c.to);
        EXPECT_EQ(monster->level->CurrentLevelIndex(), c.expectedIndex);
        EXPECT_EQ(levelChanges, c.expectedChanges);
        // The last level is never left again, so a later case could not start lower. The case that
        // reaches row 9 therefore has to stay last in the table.
        if (monster->level->CurrentLevelIndex() == monster->level->LastLevelIndex()) break;
    }
}

TEST_F(PointsAndLevelsTest, TheLastLevelIsKeptWhateverHappensToThePoints) {
    SetPoints(*monster->counter, 95);
    ASSERT_EQ(monster->level->CurrentLevelIndex(), 9);
    levelChanges = 0;
    monster->counter->Reset();
    EXPECT_FLOAT_EQ(monster->counter->PointsAmount(), 1.0f);
    // 15 points would mean row 1 for a monster that had not yet reached the last level.
    SetPoints(*monster->counter, 15);
    EXPECT_EQ(monster->level->CurrentLevelIndex(), 9);
    EXPECT_EQ(levelChanges, 0);
    EXPECT_FLOAT_EQ(monster->level->LevelProgress(), 1.0f);
}

TEST_F(PointsAndLevelsTest, EatingGivesPointsScaledByHowHardTheKindIsForThisMonster) {
    struct Case {
        float levelPrice;  // puts the monster at that row
        int minLevel;
        int momental;
        float maxMultiply;
        float expectedGain;
    };
    // The multiplier runs from maxMultiply at t = 0 down to 1 at t = 1, where t is (level -
    // minLevel) / momental held between 0 and 1. A momental of zero or less skips the scaling.
    const Case cases[] = {
        {50, 3, 4, 2, 15},  // level 5: t = 2/4, 10 x 1.5
        {70, 3, 4, 2, 10},  // level 7: t = 1
        {30, 3, 4, 2, 20},  // at the minimum: the full multiplier
        {30, 3, 4, 3, 30},  // a configured multiplier
        {10, 3, 4, 2, 20},  // below the minimum: t clamps at 0
        {50, 3, 0, 2, 10},  // no instant-eat span: plain points
        {50, 3, -1, 2, 10},
        {90, 3, 4, 2, 10},  // beyond: clamped (last, since the last level sticks)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelPrice) + " min " + std::to_string(c.minLevel) +
                     " span " + std::to_string(c.momental));
        SetPoints(*monster->counter, c.levelPrice);
        std::vector<float> reported;
        // Declared after the vector and so destroyed before it: the listener tied to this scope
        // must not outlive the list it writes to.
        ListenerScope hearing;
        monster->counter->PointsCollected.AddListener(
            [&](float gained) { reported.push_back(gained); }, &hearing);
        // The level before eating decides the gain. From 50 points the monster is at level 5 and
        // gains 15; the resulting 65 points are level 6, which would have given only 12.5.
        monster->counter->Collect(Kind(c.minLevel, 10, c.momental, c.maxMultiply));
        EXPECT_FLOAT_EQ(monster->counter->PointsAmount(), c.levelPrice + c.expectedGain);
        EXPECT_EQ(reported, std::vector<float>{c.expectedGain});
    }
}

TEST_F(PointsAndLevelsTest, EatingRaisesInOrderWithTheLevelAlreadyFollowed) {
    // 12 points take the monster from 1 to 13, past the price of 10, so the level changes within
    // this one call.
    PointsCollectibleInfo& kind = Kind(0, 12);
    std::vector<std::string> heard;
    MonsterPointsCounter& c = *monster->counter;
    // The text is built while the event is being raised, so it records whether the level and
    // LastCollected were already up to date at that moment.
    c.PointsAmountChanged.AddListener([&] {
        heard.push_back("changed level " + std::to_string(monster->level->CurrentLevelIndex()) +
                        (c.LastCollected() == &kind ? " last set" : " last unset"));
    });
    c.Collected.AddListener([&](const PointsCollectibleInfo& info) {
        heard.push_back(&info == &kind ? "collected kind" : "collected other");
    });
    c.PointsCollected.AddListener([&](float gained) {
        heard.push_back("points " + std::to_string(static_cast<int>(gained)));
    });
    // Heard as well, so that its absence from the expected list shows that eating does not raise
    // the event for kills.
    c.MonsterPointsCollected.AddListener([&](float) { heard.push_back("monster points"); });
    c.Collect(kind);
    EXPECT_EQ(heard, (std::vector<std::string>{"changed level 1 last set", "collected kind",
                                               "points 12"}));
}

TEST_F(PointsAndLevelsTest, TheBonusGoesToTheNextEatingOrKillOnly) {
    MonsterPointsCounter& c = *monster->counter;
    std::vector<float> eaten;
    std::vector<float> killed;
    c.PointsCollected.AddListener([&](float v) { eaten.push_back(v); });
    c.MonsterPointsCollected.AddListener([&](float v) { killed.push_back(v); });
    PointsCollectibleInfo& kind = Kind(0, 10);

    c.AddOnCollect(4);
    c.AddOnCollect(-3);  // ignored
    c.Collect(kind);
    c.Collect(kind);
    // For eating the bonus is part of the reported gain: 10 + 4, then 10 once it is spent.
    EXPECT_EQ(eaten, (std::vector<float>{14, 10}));

    c.AddOnCollect(9);
    c.AddOnCollect(2);  // replaces, does not add
    ArenaMonster& victim = Other("victim", 40);
    // The victim gets its 40 points in its first frame; before that it would be worth almost
    // nothing.
    arena.Frames(1);
    const float before = c.PointsAmount();
    // The victim has 40 points against 25 here, yet the kill goes through: Collect does not ask
    // IsAbleToCollect, so callers have to. The gain is half the victim's points, 20, plus the
    // bonus of 2.
    c.Collect(*victim.counter);
    EXPECT_FLOAT_EQ(c.PointsAmount(), before + 20 + 2);
    EXPECT_EQ(killed, std::vector<float>{20}) << "the bonus is not reported";
    EXPECT_EQ(eaten.size(), 2u) << "a kill raises no PointsCollected";
    EXPECT_EQ(c.LastCollected(), &kind) << "a kill leaves LastCollected alone";
    c.Collect(kind);
    EXPECT_EQ(eaten.back(), 10) << "the bonus was used up by the kill";
}

TEST_F(PointsAndLevelsTest, WhoMayEatOrKillWhom) {
    ArenaMonster& rival = Other("rival", 1);
    arena.Frames(1);
    MonsterPointsCounter& c = *monster->counter;

    // Equal points let neither monster kill the other.
    SetPoints(c, 25);
    SetPoints(*rival.counter, 25);
    EXPECT_FALSE(c.IsAbleToCollect(*rival.counter));
    EXPECT_FALSE(rival.counter->IsAbleToCollect(c));
    // Both are still at level 2, so it is the points that are compared between monsters, not the
    // levels.
    SetPoints(*rival.counter, 24.99f);
    EXPECT_TRUE(c.IsAbleToCollect(*rival.counter));
    EXPECT_FALSE(rival.counter->IsAbleToCollect(c));

    PointsCollectible& collectible = Collectible("house");
    EXPECT_FALSE(c.IsAbleToCollect(collectible)) << "a collectible without a kind";
    // At 25 points the monster is at level 2; a minimum level equal to its own is enough.
    collectible.SetCollectibleInfo(&Kind(2, 10));
    EXPECT_TRUE(c.IsAbleToCollect(collectible));  // level 2
    collectible.SetCollectibleInfo(&Kind(3, 10));
    EXPECT_FALSE(c.IsAbleToCollect(collectible));

    c.DeactivateCollecting();
    // A kind without a level demand, and a rival with fewer points, would both be allowed, so the
    // two refusals come from the deactivation alone.
    collectible.SetCollectibleInfo(&Kind(0, 10));
    EXPECT_FALSE(c.IsAbleToCollect(collectible));
    EXPECT_FALSE(c.IsAbleToCollect(*rival.counter));
    c.ActivateCollecting();
    EXPECT_TRUE(c.IsAbleToCollect(collectible));
    c.Collect(collectible);
    EXPECT_FLOAT_EQ(c.PointsAmount(), 35);
}

TEST_F(PointsAndLevelsTest, ChangeLevelReportsTheChangeOfPointsEvenWhenNegative) {
    MonsterPointsCounter& c = *monster->counter;
    // 80 is row 8, just short of the last one; from 90 on the level would stick and could not fall
    // to 5.
    SetPoints(c, 80);
    std::vector<std::string> heard;
    c.PointsAmountChanged.AddListener([&] { heard.push_back("changed"); });
    c.PointsCollected.AddListener(
        [&](float v) { heard.push_back("points " + std::to_string(static_cast<int>(v))); });
    c.ChangeLevel(arena.content.monster.levels->Levels()[5]);
    EXPECT_EQ(heard, (std::vector<std::string>{"changed", "points -30"}));
    EXPECT_EQ(monster->level->CurrentLevelIndex(), 5);
}

TEST_F(PointsAndLevelsTest, LevelProgressRunsFromZeroAtARowToOneAtTheLastLevel) {
    SetPoints(*monster->counter, 20);
    EXPECT_FLOAT_EQ(monster->level->LevelProgress(), 0.0f);
    // Progress is the share of the way from this row's price to the next: (25 - 20) / (30 - 20).
    SetPoints(*monster->counter, 25);
    EXPECT_FLOAT_EQ(monster->level->LevelProgress(), 0.5f);
    SetPoints(*monster->counter, 0.5f);  // below the first price: not clamped
    EXPECT_FLOAT_EQ(monster->level->LevelProgress(), (0.5f - 1) / 9);
    // The last row has no next price to measure against and reports 1. It comes last here because
    // the level cannot go down afterwards.
    SetPoints(*monster->counter, 90);
    EXPECT_FLOAT_EQ(monster->level->LevelProgress(), 1.0f);
}

TEST_F(PointsAndLevelsTest, RowsAreReadByIndexAndOutsideTheTableGiveAnEmptyRow) {
    EXPECT_EQ(monster->level->LastLevelIndex(), 9);
    EXPECT_FLOAT_EQ(monster->level->LastLevel().PointsPrice(), 90);
    EXPECT_FLOAT_EQ(monster->level->GetLevelByIndex(3).ScaleValue(), 2.5f);
    // One past either end gives zeros instead of the nearest row, so a caller must not take the
    // scale of such a row as usable.
    EXPECT_FLOAT_EQ(monster->level->GetLevelByIndex(10).PointsPrice(), 0);
    EXPECT_FLOAT_EQ(monster->level->GetLevelByIndex(-1).ScaleValue(), 0);
}

TEST_F(PointsAndLevelsTest, ARunTimeKindLivesWhileItIsEatenLastOrCarried) {
    MonsterPointsCounter& c = *monster->counter;
    // A weak pointer shows when the kind is destroyed without keeping it alive itself.
    std::weak_ptr<PointsCollectibleInfo> watch;
    {
        auto handedBack = std::make_shared<PointsCollectibleInfo>();
        handedBack->Init(0, 7);
        watch = handedBack;
        // Passed as a plain reference, yet the counter shares its ownership: the test's own
        // pointer ends with this block.
        c.Collect(*handedBack);
    }
    ASSERT_FALSE(watch.expired()) << "LastCollected keeps the kind readable";
    EXPECT_FLOAT_EQ(c.LastCollected()->Points(), 7);
    // Replacing the last eaten kind drops the counter's hold on the earlier one.
    c.Collect(Kind(0, 1));
    EXPECT_TRUE(watch.expired()) << "released once another kind is the last one";

    PointsCollectible& collectible = Collectible("prop");
    {
        auto scaled = std::make_shared<PointsCollectibleInfo>();
        scaled->Init(0, 50);
        watch = scaled;
        // The collectible likewise keeps a kind given by raw pointer alive until another is set.
        collectible.SetCollectibleInfo(scaled.get());
    }
    ASSERT_FALSE(watch.expired());
    collectible.SetCollectibleInfo(&Kind(0, 10));
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace ma::test
