#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/SceneLoader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SceneLoadOperation.h"
#include "platform/SceneObject.h"
#include "progression/GameMode.h"
#include "progression/GameModeStarter.h"
#include "progression/GameModesCollection.h"
#include "progression/RecordsManager.h"
#include "support/TestEngine.h"

namespace ma::test {
namespace {

using ::testing::ElementsAre;

constexpr int A = 4;
constexpr int B = 7;
constexpr int C = 9;

// A catalogue on one engine's preferences: a tutorial of one location (3), and Arena and
// Classic with the locations A, B and C.
class GameModesTest : public ::testing::Test {
protected:
    GameModesTest() {
        modes._tutorial._name = "Tutorial";
        modes._tutorial._scenesBuildIndex = {3};
        for (const char* name : {"Arena", "Classic"}) {
            GameMode mode(engine.preferences(), engine.log());
            mode._name = name;
            mode._scenesBuildIndex = {A, B, C};
            modes._gameModes.push_back(std::move(mode));
        }
    }
    Preferences& saved() { return engine.preferences(); }
    GameMode& Arena() { return modes._gameModes[0]; }
    GameMode& Classic() { return modes._gameModes[1]; }
    void CompleteTutorial() { saved().SetInt("Tutorial_location_id", 1); }
    // The locations of `count` matches in `mode`, with a win after those marked.
    std::vector<int> Play(GameMode& mode, const std::vector<bool>& wins) {
        std::vector<int> played;
        for (const bool win : wins) {
            played.push_back(mode.GetSceneBuildIndex());
            if (win) mode.LocationComplete();
        }
        return played;
    }

    TestEngine engine;
    CapturingLogSink& log = engine.logged();
    GameModesCollection& modes = engine.assets().Create<GameModesCollection>(
        "game modes", engine.preferences(), engine.log());
};

TEST_F(GameModesTest, LocationsAreWonInOrderThenPlayedRoundAfterTheLastPlayed) {
    EXPECT_EQ(Classic().UnlockedSceneBuildIndex(), A);
    // Reading created the count with 0.
    EXPECT_EQ(saved().GetInt("Classic_location_id", -1), 0);
    // A loss replays the location; a win moves on.
    EXPECT_THAT(Play(Classic(), {false, true, false, true, true}), ElementsAre(A, A, B, B, C));
    EXPECT_TRUE(Classic().IsAllLocationsUnlocked());
    EXPECT_EQ(saved().GetInt("Classic_location_id"), 3);
    EXPECT_EQ(Classic().LastPlayedSceneBuildIndex(), C);
    // All complete: the one after the last played, round the list. A win there starts the
    // progress over: the count goes to 0, and the first location is next again.
    EXPECT_THAT(Play(Classic(), {true}), ElementsAre(A));
    EXPECT_EQ(saved().GetInt("Classic_location_id"), 0);
    EXPECT_THAT(Play(Classic(), {false, false}), ElementsAre(A, A));
    // Each mode keeps its own progress.
    EXPECT_EQ(Arena().UnlockedSceneBuildIndex(), A);
}

TEST_F(GameModesTest, OnceAllAreCompleteAnUnknownLastPlayedGivesTheFirstLocation) {
    saved().SetInt("Classic_location_id", 3);
    for (const auto& [lastPlayed, next] :
         std::vector<std::pair<int, int>>{{A, B}, {B, C}, {C, A}, {12, A}, {0, A}}) {
        SCOPED_TRACE(lastPlayed);
        saved().SetInt("Classic_last_played_location_id", lastPlayed);
        EXPECT_EQ(Classic().GetSceneBuildIndex(), next);
        EXPECT_EQ(saved().GetInt("Classic_last_played_location_id"), next);
    }
}

TEST_F(GameModesTest, StoredProgressOutsideTheListIsReportedAndClamped) {
    // A mode whose list was made shorter, or an edited file.
    saved().SetInt("Classic_location_id", 5);
    EXPECT_EQ(Classic().UnlockedSceneBuildIndex(), -1);
    EXPECT_EQ(saved().GetInt("Classic_location_id"), 3);
    saved().SetInt("Arena_location_id", -2);
    EXPECT_EQ(Arena().UnlockedSceneBuildIndex(), A);
    EXPECT_EQ(saved().GetInt("Arena_location_id"), 0);
    EXPECT_THAT(Problems(log),
                ElementsAre("game mode: the stored \"Classic_location_id\" is 5, outside 0 to 3; "
                            "it is set to 3",
                            "game mode: the stored \"Arena_location_id\" is -2, outside 0 to 3; "
                            "it is set to 0"));
}

TEST_F(GameModesTest, TheTutorialIsPlayedUntilItsLastLocationIsWonThenTheChoiceCounts) {
    EXPECT_FALSE(modes.IsTutorialCompleted());
    EXPECT_EQ(&modes.PickedGameMode(), &modes.Tutorial());
    EXPECT_EQ(modes.PickedGameMode().GetSceneBuildIndex(), 3);
    // The choice is not needed yet, so not written.
    EXPECT_FALSE(saved().HasKey("current_gamemode_index"));
    modes.PickedGameMode().LocationComplete();
    EXPECT_TRUE(modes.IsTutorialCompleted());
    EXPECT_EQ(&modes.PickedGameMode(), &Classic());
    EXPECT_EQ(saved().GetInt("current_gamemode_index", -1), 1);

    modes.SetPickedGameMode(&Arena());
    EXPECT_EQ(&modes.PickedGameMode(), &Arena());
    EXPECT_EQ(saved().GetInt("current_gamemode_index"), 0);
    // Nothing else can be chosen: no mode, or the tutorial, leaves the choice as it is.
    modes.SetPickedGameMode(nullptr);
    modes.SetPickedGameMode(&modes.Tutorial());
    EXPECT_EQ(&modes.PickedGameMode(), &Arena());
    EXPECT_THAT(Problems(log), ElementsAre("game modes: \"Tutorial\" is not a selectable mode; "
                                           "the choice stays as it was"));
    // The tutorial stays completed: its count is never reset, whatever the other modes do.
    EXPECT_TRUE(modes.IsTutorialCompleted());
}

TEST_F(GameModesTest, AStoredChoiceOutsideTheModesIsReportedAndSetToTheDefault) {
    CompleteTutorial();
    saved().SetInt("current_gamemode_index", 2);
    EXPECT_EQ(&modes.PickedGameMode(), &Classic());
    EXPECT_EQ(saved().GetInt("current_gamemode_index"), 1);
    EXPECT_THAT(Problems(log),
                ElementsAre("game modes: the stored \"current_gamemode_index\" is 2, not one of "
                            "the 2 modes; it is set to 1"));
}

TEST_F(GameModesTest, TheStarterLoadsThePickedModesNextLocationOrTheMenuWithAnotherMode) {
    Scene& scene = engine.CreateScene("menu");
    SceneObject& object = scene.CreateObject("starter");
    auto& loader = object.AddComponent<SceneLoader>();
    auto& starter = object.AddComponent<GameModeStarter>();
    starter._sceneLoader = &loader;
    starter._gameModesCollection = &modes;

    starter.StartGameplay();
    EXPECT_EQ(loader.loadAsyncOperation()->buildIndex(), 3);
    CompleteTutorial();
    saved().SetInt("Classic_location_id", 1);
    starter.StartGameplay();
    EXPECT_EQ(loader.loadAsyncOperation()->buildIndex(), B);
    EXPECT_EQ(Classic().LastPlayedSceneBuildIndex(), B);

    starter.OnGameModePicked(Arena());
    EXPECT_EQ(&modes.PickedGameMode(), &Arena());
    EXPECT_EQ(loader.loadAsyncOperation()->buildIndex(), B);
    starter.LoadGameMode(Classic());
    EXPECT_EQ(&modes.PickedGameMode(), &Classic());
    EXPECT_EQ(loader.loadAsyncOperation()->buildIndex(), 0);
}

TEST_F(GameModesTest, ARecordIsKeptOnlyWhenBeaten) {
    auto& records =
        engine.CreateScene("match").CreateObject("records").AddComponent<RecordsManager>();
    EXPECT_EQ(records.GetRecord(Arena()), 0.0f);
    EXPECT_TRUE(saved().HasKey("Arena_record"));
    struct Offer {
        float value;
        float kept;
    };
    for (const Offer& offer : {Offer{0.0f, 0.0f}, Offer{12.5f, 12.5f}, Offer{12.5f, 12.5f},
                               Offer{3.0f, 12.5f}, Offer{12.75f, 12.75f}}) {
        records.SetRecord(Arena(), offer.value);
        EXPECT_EQ(saved().GetFloat("Arena_record"), offer.kept) << offer.value;
    }
    // Each mode its own.
    EXPECT_EQ(records.GetRecord(Classic()), 0.0f);
    // A record below 0 is none that a match makes.
    saved().SetFloat("Classic_record", -4.0f);
    EXPECT_EQ(records.GetRecord(Classic()), 0.0f);
    EXPECT_EQ(saved().GetFloat("Classic_record", -1.0f), 0.0f);
    EXPECT_THAT(
        Problems(log),
        ElementsAre("records: the stored \"Classic_record\" is -4, below 0; it is set to 0"));
}

}  // namespace
}  // namespace ma::test
