/*
 * Plays one match in each selectable mode and checks two things: the record kept in the
 * preferences and the text the player reads. Each test builds a location, earns a score through
 * the monsters' own components, ends the match and compares both. The stored value keeps its full
 * precision while the text is rounded, so the two are checked separately. The helpers read the
 * built location, so a test has to build it before using them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "collectibles/PlayerDestroyProgress.h"
#include "collectibles/PointsCollectible.h"
#include "foundations/GameEvent.h"
#include "foundations/LoadingProgressView.h"
#include "match/GameConditionReporter.h"
#include "monster/MonsterController.h"
#include "monster/MonsterKiller.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/Numbers.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TextFormat.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/ArenaRecordPresenter.h"
#include "progression/ClassicRecordPresenter.h"
#include "progression/DestroyRecordPresenter.h"
#include "support/TestAssets.h"
#include "support/TestContent.h"
#include "support/TestEngine.h"
#include "support/Timeline.h"

namespace ma::test {
namespace {

// A location of the shipped game in the mode picked before it is built (the tutorial done):
// Arena (kills), Classic (points) or Destruction (the share of the city eaten).
class RecordDisplaysTest : public ::testing::Test {
protected:
    void BuildIn(int modeIndex) {
        // Until this count marks the tutorial complete, the tutorial is picked whatever index is
        // stored.
        engine.preferences().SetInt("Tutorial_location_id", 1);
        engine.preferences().SetInt("current_gamemode_index", modeIndex);
        built = BuildLocation(engine, content, content.locations.at("City"));
        engine.Frames(1);
    }
    // The match ends; its record shows with the coins window, once the player leaves the result
    // board.
    void EndMatch() {
        built.flow.reporter->LevelEnd();
        built.results.proceed->Click();
    }
    std::string Shown() const { return built.mode.recordText->text(); }
    // A missing key reads as -1, which no test expects, so a mode that stored nothing fails the
    // comparison.
    float Stored(const std::string& mode) {
        return engine.preferences().GetFloat(mode + "_record", -1.0f);
    }
    MonsterPointsCounter& Points() const { return *built.player.monster.counter; }

    // Members are initialised in declaration order, so the engine has to stay above the content
    // loaded with it.
    TestEngine engine;
    GameContent content = LoadShippedContent(engine);
    BuiltLocation built;
};

TEST_F(RecordDisplaysTest, TheClassicRecordIsThePointsShownWithoutDecimals) {
    BuildIn(1);
    ASSERT_TRUE(dynamic_cast<ClassicRecordPresenter*>(built.mode.record));
    EXPECT_FALSE(built.mode.destroyGoal);
    SetPoints(Points(), 123.6f);
    EndMatch();
    EXPECT_EQ(Stored("Classic"), 123.6f);
    // Rounded, not cut: 123.6 shows as 124, while the store keeps the fraction.
    EXPECT_EQ(Shown(), "124\nPTS");
}

TEST_F(RecordDisplaysTest, TheArenaRecordIsTheKills) {
    BuildIn(0);
    ASSERT_TRUE(dynamic_cast<ArenaRecordPresenter*>(built.mode.record));
    // The player, far bigger, meets a bot.
    SetPoints(Points(), 5000.0f);
    MonsterController& bot = *built.bots[0].monster.hub;
    // The kill has to come from the meeting itself, so the bot is put one unit from the player and
    // the next frames let the contact take effect.
    built.bots[0].monster.body->SetPosition(built.player.monster.object->transform().position() +
                                            Vector3{1.0f, 0.0f, 0.0f});
    engine.Frames(3);
    ASSERT_FALSE(bot.object().activeInHierarchy());
    ASSERT_EQ(built.player.monster.killer->KilledAmount(), 1);
    EndMatch();
    EXPECT_EQ(Stored("Arena"), 1.0f);
    EXPECT_EQ(Shown(), "1\nKILLS");
}

TEST_F(RecordDisplaysTest, TheDestructionRecordIsTheShareOfTheGoalEatenInPercent) {
    BuildIn(2);
    ASSERT_TRUE(dynamic_cast<DestroyRecordPresenter*>(built.mode.record));
    PlayerDestroyProgress& goal = *built.mode.destroyGoal;
    const int collectibles = static_cast<int>(engine.FindComponents<PointsCollectible>().size());
    // The goal is a whole number: 101 collectibles would give 60.6, so 61 to eat.
    EXPECT_EQ(goal.objectsAmountToDestroy(), RoundToInt(static_cast<float>(collectibles) * 0.6f));
    const PointsCollectibleInfo& kind = *content.collectibles.kinds.begin()->second;
    for (int i = 0; i < 5; ++i) Points().Collect(kind);
    // With a goal of 61, five eaten make about 8.197: the bar cuts it to 8%, the record shows
    // 8.2%. The stored float is compared exactly, so reordering this arithmetic could break the
    // match in the last bit.
    const float share = 5.0f / static_cast<float>(goal.objectsAmountToDestroy()) * 100.0f;
    EXPECT_EQ(built.mode.destroyBar->_percentsField->text(),
              Format("{0}%", {TruncateToInt(share)}));
    EndMatch();
    EXPECT_EQ(Stored("Destruction"), share);
    EXPECT_EQ(Shown(), FormatNumber(share, "0.0") + "%");
}

TEST_F(RecordDisplaysTest, MeetingTheDestructionGoalEndsTheMatch) {
    BuildIn(2);
    Timeline timeline(engine);
    timeline.Watch(*content.match.channels.levelEnd);
    const PointsCollectibleInfo& kind = *content.collectibles.kinds.begin()->second;
    const int goal = built.mode.destroyGoal->objectsAmountToDestroy();
    // Stops one short of the goal, so that the single call after the check is what ends the match.
    for (int i = 0; i + 1 < goal; ++i) Points().Collect(kind);
    EXPECT_TRUE(timeline.Frames("level end").empty());
    Points().Collect(kind);
    EXPECT_EQ(timeline.Frames("level end").size(), 1u);
    // The goal has already ended the match, so only the click is needed here; EndMatch would
    // report a second end.
    built.results.proceed->Click();
    EXPECT_EQ(Shown(), "100.0%");
}

}  // namespace
}  // namespace ma::test
