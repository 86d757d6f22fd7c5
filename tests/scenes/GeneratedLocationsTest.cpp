/*
 * Builds the generated city scenes from the shipped content and plays each one briefly. One test
 * compares a scene's props and bots with its layout, then runs past the start, looking for a live
 * player and a log without errors. The other collects the built scene's timer lengths by object
 * name and checks that a location's own values win while the rest fall back to the match-wide
 * ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bots/BotBehaviour.h"
#include "collectibles/PointsCollectible.h"
#include "foundations/IntValue.h"
#include "foundations/Timer.h"
#include "monster/PlayerController.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "scenes/GameFixture.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

using test::GameFixture;

class GeneratedLocationsTest : public GameFixture {
protected:
    // The seconds of each of the scene's timers, by the timer's object.
    std::map<std::string, int> TimerSeconds() {
        std::map<std::string, int> seconds;
        for (CustomTimer::Timer* timer : engine.FindComponents<CustomTimer::Timer>(true)) {
            // A timer without a value is left out, so looking it up later with at() throws and
            // fails the test. If two timers shared an object name, the later one would win.
            if (timer->_timerValue) seconds[timer->object().name()] = timer->_timerValue->Value();
        }
        return seconds;
    }
};

TEST(GeneratedLocationTest, EachLocationBuildsItsLayoutAndPlaysThroughTheStart) {
    for (const auto& [buildIndex, name] :
         {std::pair{2, "Harbor"}, std::pair{3, "Riverside"}, std::pair{4, "Capital"}}) {
        SCOPED_TRACE(name);
        // A new engine for each location keeps the scene, the component counts and the log entries
        // apart.
        test::TestEngine engine;
        const auto content = RegisterGameScenesWithContent(engine, MA_CONTENT_DIR);
        // A failed ASSERT leaves the whole test, so the locations after this one are not tried.
        ASSERT_TRUE(content);
        const LocationLayout& layout = content->locations.at(name);
        engine.BuildScene(buildIndex);
        EXPECT_EQ(engine.FindComponents<PointsCollectible>().size(), layout.props.size());
        // Passing true counts bots on inactive objects too.
        EXPECT_EQ(engine.FindComponents<BotBehaviour>(true).size(), layout.bots.bots.size());
        engine.Seconds(5.0f);
        PlayerController* player = engine.FindComponent<PlayerController>();
        ASSERT_TRUE(player);
        // Past the countdown, on the move.
        EXPECT_TRUE(player->object().activeInHierarchy());
        for (const CapturingLogSink::Entry& entry : engine.logged().entries()) {
            EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
        }
    }
}

TEST_F(GeneratedLocationsTest, ALocationsOwnTimersReplaceMatchJsonsAndTheOthersStay) {
    ASSERT_TRUE(content);
    // Riverside sets the match and the pause; the countdown and the repair are match.json's.
    Build(3);
    const std::map<std::string, int> riverside = TimerSeconds();
    EXPECT_EQ(riverside.at("match timer"), 120);
    EXPECT_EQ(riverside.at("pause timer"), 60);
    EXPECT_EQ(riverside.at("countdown timer"), content->match.timers.countdown->Value());
    // A repair timer's name ends in its prop's name, the kind plus an index: a first prop of kind
    // "hydrant" gives "repair hydrant 0".
    const std::string firstProp = content->locations.at("Riverside").props.at(0).kind + " 0";
    EXPECT_EQ(riverside.at("repair " + firstProp), content->match.timers.repair->Value());
    // The City sets none.
    EXPECT_EQ(TimersOf(content->locations.at("City"), content->match).match,
              content->match.timers.match);
}

}  // namespace
}  // namespace ma
