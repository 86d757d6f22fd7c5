/*
 * Plays matches of a built location by raising its win and lose channels, then checks the
 * level_start and level_end events that reached the recording analytics, and the preferences
 * holding the level number, the location progress and the records. Build makes a new match and
 * runs one frame; Reports then reduces the trace to those two events. Preferences are reached
 * through the engine, which outlives each match, so a test sets them before Build and reads the
 * progress from them afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/LevelAnalyticMaster.h"
#include "foundations/GameEvent.h"
#include "foundations/Timer.h"
#include "monster/MonsterController.h"
#include "platform/DateTime.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "progression/GameModesCollection.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerSkinsInfo.h"
#include "support/RecordingServices.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The match analytics of a location of the shipped game, heard by the recording analytics. The
// local clock stands still unless a test moves it, so a match lasts what the test says.
class LevelAnalyticsTest : public PublisherServicesTest {
protected:
    LevelAnalyticsTest() { engine.clock().Set(DateTime(2026, 12, 24, 18, 0, 0)); }
    // A new match: the last one's scene goes first.
    void Build() {
        // On the first call there is no scene yet, so nothing is unloaded.
        if (scene) engine.UnloadScene(*scene);
        built = BuildLocation(engine, content, content.locations.at("City"));
        scene = &engine.activeScene();
        engine.Frames(1);
    }
    // The match's reports, without the user properties and the frame-rate figures.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (std::string line : analytics.Trace()) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test; other events are skipped.
            if (line.rfind("level_start(", 0) != 0 && line.rfind("level_end(", 0) != 0) continue;
            if (const auto fps = line.find(", fps_avg="); fps != std::string::npos) {
                // Cuts from the first frame-rate figure to the end and closes the bracket again:
                // "level_end(a=1, fps_avg=60, b=2)" becomes "level_end(a=1)". A field that follows
                // the figures is therefore lost to the tests.
                line = line.substr(0, fps) + ")";
            }
            reports.push_back(line);
        }
        return reports;
    }
    // The log messages that begin with "Level ", in the order they were logged; other entries of
    // the sink are left out.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        for (const CapturingLogSink::Entry& entry : log.entries()) {
            if (entry.message.rfind("Level ", 0) == 0) lines.push_back(entry.message);
        }
        return lines;
    }
    void Raise(GameEvent* channel) { channel->Raise({}); }
    const MatchChannels& channels() const { return content.match.channels; }
    LevelAnalyticMaster& master() const { return *built.mode.analytics; }

    GameContent content = LoadShippedContent(engine);
    BuiltLocation built;
    Scene* scene = nullptr;
};

TEST_F(LevelAnalyticsTest, TheFirstMatchReportsNumberOneAndALossKeepsIt) {
    engine.preferences().SetInt("PlayerModel", 2);
    Build();
    // The stored index 2 selects the model, so the expected name is looked up in the content
    // rather than written out, and a renamed skin does not break the test.
    const std::string skin = content.skins.skinsInfo->ModelsCollection()->Models()[2].ModelName();
    // The log line below shows 75: the fraction of 75.6 is cut off, not rounded up to 76.
    engine.clock().Advance(75.6);
    Raise(channels().playerLose);
    EXPECT_THAT(Reports(),
                ElementsAre("level_start(level_id=\"1\", time=0, ad_time=0, skin=\"" + skin +
                                "\", type=\"Tutorial\")",
                            StartsWith("level_end(level_id=\"1\", result=\"lose\", time=")));
    // Without a reason: neither death nor time.
    EXPECT_THAT(Reports()[1], HasSubstr(", ad_time=0, type=\"Tutorial\")"));
    EXPECT_THAT(analytics.Trace().back(), "screen := \"menu\"");
    EXPECT_THAT(LogLines(), ElementsAre("Level Start: 1,True," + skin + ",GameMode",
                                        "Level End: 1,lose,75,, , Tutorial"));
    // The number 1 was reported without being stored, and a loss does not store it either.
    EXPECT_FALSE(engine.preferences().HasKey("level_id"));
    EXPECT_EQ(master().finishedResult(), LevelFinishedResult::lose);
}

TEST_F(LevelAnalyticsTest, AWinCompletesTheLocationAndAdvancesTheNumberAfterTheReport) {
    // These three preferences make this the fourth level, played in the Arena mode instead of the
    // Tutorial of a fresh profile.
    engine.preferences().SetInt("level_id", 4);
    engine.preferences().SetInt("Tutorial_location_id", 1);
    engine.preferences().SetInt("current_gamemode_index", 0);
    Build();
    Raise(channels().playerWin);
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr("level_id=\"4\""),
                                       StartsWith("level_end(level_id=\"4\", result=\"win\"")));
    EXPECT_THAT(Reports()[1], HasSubstr("type=\"Arena\")"));
    // The report above still says 4 although the stored number is 5 by now, so the number must
    // advance only after the report is made.
    EXPECT_EQ(engine.preferences().GetInt("level_id"), 5);
    EXPECT_EQ(engine.preferences().GetInt("Arena_location_id"), 1);
}

// The last tutorial location won: the tutorial is complete and another mode is picked, but the
// match's report and record are the tutorial's.
TEST_F(LevelAnalyticsTest, TheTutorialsLastWinIsReportedAndRecordedAsTheTutorials) {
    Build();
    Raise(channels().playerWin);
    // The win has already moved the picked mode on to Classic, so the key this record lands under
    // shows whether the match kept its own mode.
    master().SetRecord(250.0f);
    EXPECT_THAT(Reports().back(), HasSubstr("type=\"Tutorial\")"));
    EXPECT_EQ(engine.preferences().GetFloat("Tutorial_record"), 250.0f);
    EXPECT_EQ(master().GetRecord(), 250.0f);
    EXPECT_EQ(content.modes.collection->PickedGameMode().Name(), "Classic");
    EXPECT_FALSE(engine.preferences().HasKey("Classic_record"));
}

TEST_F(LevelAnalyticsTest, TheReasonIsWhicheverOfDeathAndTimeCameLast) {
    struct Case {
        const char* name;
        std::function<void()> play;
        const char* reason;
    };
    const std::vector<Case> cases = {
        // Revived after a death, the player is still in the match when the time is up.
        {"death, then time",
         [this] {
             built.player.monster.hub->Die();
             built.flow.matchTimer->Completed.Invoke();
             Raise(channels().playerLose);
         },
         ", reason=\"time\", type="},
        {"death, then a win",
         [this] {
             // A win carries a reason as well, when the player died earlier in the match.
             built.player.monster.hub->Die();
             Raise(channels().playerWin);
         },
         ", reason=\"death\", type="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before Build, so the trace holds only this case's match and the last report is
        // its level_end.
        analytics.Clear();
        Build();
        c.play();
        // Stops the test here if nothing was reported, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(Reports().empty());
        EXPECT_THAT(Reports().back(), HasSubstr(c.reason));
    }
}

TEST_F(LevelAnalyticsTest, WinAndLoseInOneMatchSendTwoReportsAndCountOneWin) {
    Build();
    Raise(channels().playerWin);
    Raise(channels().playerLose);
    EXPECT_THAT(Reports(), ElementsAre(StartsWith("level_start(level_id=\"1\""),
                                       StartsWith("level_end(level_id=\"1\", result=\"win\""),
                                       StartsWith("level_end(level_id=\"2\", result=\"lose\"")));
    // The win moved the number from 1 to 2, which is why the later loss is reported as level 2;
    // the loss itself leaves the 2 in place.
    EXPECT_EQ(engine.preferences().GetInt("level_id"), 2);
}

}  // namespace
}  // namespace ma::test
