#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/LevelAnalyticMaster.h"
#include "foundations/GameEvent.h"
#include "foundations/Timer.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PlayerController.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "progression/GameModesCollection.h"
#include "progression/LeaderboardStarsPrice.h"
#include "progression/MonsterModel.h"
#include "progression/PlayerSkinsInfo.h"
#include "progression/RanksCollection.h"
#include "progression/WalletSO.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScene.h"
#include "scenes/OfferPlayer.h"
#include "scenes/PlaySession.h"
#include "scenes/WiringTable.h"
#include "support/RecordingServices.h"
#include "support/TestAssets.h"
#include "support/TestContent.h"
#include "support/TestEngine.h"

namespace ma::test {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;

constexpr int kCity = 1;
constexpr int kTown = 2;

// The shipped content with a second location, a town laid out as the city, and the modes
// playing the city first and then the town; the tutorial plays the city.
fs::path TwoLocationContent(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() /
        ("modes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(MA_CONTENT_DIR, dir / "content");
    const fs::path content = dir / "content";
    fs::copy_file(content / "city.json", content / "town.json");
    std::ofstream(content / "scenes.json") << R"({"scenes": [
        {"buildIndex": 0, "name": "Menu", "kind": "menu"},
        {"buildIndex": 1, "name": "City", "kind": "location"},
        {"buildIndex": 2, "name": "Town", "kind": "location"}]})";
    nlohmann::json modes = nlohmann::json::parse(std::ifstream(content / "modes.json"));
    for (nlohmann::json& mode : modes["modes"]) mode["locations"] = {kCity, kTown};
    std::ofstream(content / "modes.json") << modes.dump(2);
    return dir;
}

// One run of the program on the saved state in `dir`: the game's scenes on the recording
// services, seeded, with its preferences in a file.
struct ProgramRun {
    explicit ProgramRun(const fs::path& dir)
        : engine(Settings(dir)),
          content(RegisterGameScenesFromList(engine, dir / "content" / "scenes.json")) {}

    static EngineSettings Settings(const fs::path& dir) {
        EngineSettings settings;
        settings.randomSeed = 7;
        settings.preferencesFile = dir / "preferences.json";
        return settings;
    }

    // From the menu, the play button; the loaded location's name.
    std::string StartPlay() {
        EXPECT_EQ(engine.activeScene().buildIndex(), 0);
        Button* play = engine.FindComponent<Button>();
        EXPECT_TRUE(play && play->Click());
        EXPECT_TRUE(engine.RunUntil([&] { return engine.activeScene().buildIndex() != 0; }, 2.0f));
        return engine.activeScene().name();
    }

    // Plays the match to its end, declining the offers on the way back to the menu. The player
    // is made too big to be eaten once play begins, so the time runs out; then it leads by far,
    // or, to lose, trails everyone.
    void PlayToTheMenu(bool win) {
        PlayerController* player = engine.FindComponent<PlayerController>();
        ASSERT_TRUE(player);
        MonsterPointsCounter& points = *player->MonsterController()->PointsCounter();
        bool timeIsUp = false;
        ListenerScope listening;
        for (CustomTimer::Timer* timer : engine.FindComponents<CustomTimer::Timer>(true)) {
            if (timer->object().name() == "match timer") {
                timer->Completed.AddListener([&] { timeIsUp = true; }, &listening);
            }
        }
        OfferPlayer offers(engine, OfferChoice::Skip);
        engine.Seconds(3.5f);
        SetPoints(points, kBig);
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                offers.BeforeFrame();
                return timeIsUp;
            },
            100.0f));
        SetPoints(points, win ? 10.0f * kBig : 1.0f);
        matchPoints = points.PointsAmount();
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                offers.BeforeFrame();
                return engine.activeScene().buildIndex() == 0;
            },
            30.0f));
    }

    static constexpr float kBig = 50000.0f;

    GameModesCollection& modes() const { return *content->modes.collection; }
    Preferences& saved() { return engine.preferences(); }

    TestEngine engine;
    std::shared_ptr<const GameContent> content;
    RecordingServices services{engine};
    float matchPoints = 0.0f;
};

std::vector<std::string> Reports(const RecordingAnalytics& analytics) {
    std::vector<std::string> reports;
    for (const std::string& line : analytics.Trace()) {
        if (line.rfind("level_start(", 0) == 0 || line.rfind("level_end(", 0) == 0) {
            reports.push_back(line);
        }
    }
    return reports;
}

class GameModesMatchTest : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir =
        TwoLocationContent(::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(GameModesMatchTest, MatchesFollowTheModesLocationsAndASecondRunGoesOnFromTheSavedState) {
    {
        ProgramRun run(dir);
        ASSERT_TRUE(run.content);
        AcceptPrivacyPolicy(run.engine);
        run.engine.BuildScene(0);
        // A fresh profile plays the tutorial first.
        EXPECT_EQ(&run.modes().PickedGameMode(), &run.modes().Tutorial());
        EXPECT_EQ(run.StartPlay(), "City");
        run.PlayToTheMenu(/*win=*/true);

        // The win completed the tutorial: the picked mode is now the selectable one by default.
        EXPECT_TRUE(run.modes().IsTutorialCompleted());
        EXPECT_EQ(run.modes().PickedGameMode().Name(), "Classic");
        EXPECT_EQ(run.saved().GetFloat("Tutorial_record"), run.matchPoints);
        EXPECT_EQ(run.saved().GetInt("level_id"), 2);
        EXPECT_EQ(run.content->progression.wallet->Balance(),
                  static_cast<int>(run.matchPoints) / 2);
        const std::vector<std::string> reports = Reports(run.services.analytics);
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_THAT(reports[0], HasSubstr("level_start(level_id=\"1\", time="));
        EXPECT_THAT(reports[0], HasSubstr(", skin=\"Gobbler\", type=\"Tutorial\")"));
        EXPECT_THAT(reports[1], HasSubstr("level_end(level_id=\"1\", result=\"win\", time="));
        EXPECT_THAT(reports[1], HasSubstr(", reason=\"time\", type=\"Tutorial\", fps_avg="));
        EXPECT_TRUE(
            run.engine.logged().Contains(LogLevel::Info, "Level Start: 1,True,Gobbler,GameMode"));

        // The classic mode begins at its first location; the run ends during that match.
        EXPECT_EQ(run.StartPlay(), "City");
        run.engine.Seconds(5.0f);
        // The recording network has no interstitial to show on the way out.
        EXPECT_THAT(Problems(run.engine.logged()), Each(std::string("Ad was not redy!")));
    }
    ProgramRun second(dir);
    ASSERT_TRUE(second.content);
    second.engine.BuildScene(0);
    EXPECT_EQ(second.modes().PickedGameMode().Name(), "Classic");
    const int coins = second.content->progression.wallet->Balance();
    // The city was not won: it is played again, lost, then again and won.
    EXPECT_EQ(second.StartPlay(), "City");
    second.PlayToTheMenu(/*win=*/false);
    EXPECT_EQ(second.saved().GetInt("level_id"), 2);
    EXPECT_EQ(second.StartPlay(), "City");
    second.PlayToTheMenu(/*win=*/true);
    EXPECT_EQ(second.saved().GetInt("level_id"), 3);
    EXPECT_EQ(second.saved().GetFloat("Classic_record"), second.matchPoints);
    // Coins of both matches: a lost match pays too.
    EXPECT_EQ(second.content->progression.wallet->Balance(),
              coins + static_cast<int>(second.matchPoints) / 2);
    EXPECT_THAT(Reports(second.services.analytics),
                Contains(HasSubstr("level_end(level_id=\"2\", result=\"lose\"")));
    EXPECT_THAT(Reports(second.services.analytics),
                Contains(HasSubstr("level_end(level_id=\"2\", result=\"win\"")));
    // After the win in the city, the town.
    EXPECT_EQ(second.StartPlay(), "Town");
    EXPECT_THAT(Problems(second.engine.logged()), Each(std::string("Ad was not redy!")));
}

// A whole match of each selectable mode, played from the menu by the autopilot on a profile that
// has finished the tutorial, through the real scenes: the result by position, the stars of that
// position, the mode's own record, the reports, the coins, the skin's progress, the next location.
TEST(GameModesWholeMatchTest, EachModesMatchEndsByPositionAndPaysWhatItShould) {
    int wins = 0;
    for (const std::string name : {"Arena", "Classic", "Destruction"}) {
        SCOPED_TRACE(name);
        const fs::path dir = TwoLocationContent("whole-" + name);
        ProgramRun run(dir);
        ASSERT_TRUE(run.content);
        const GameContent& content = *run.content;
        AcceptPrivacyPolicy(run.engine);
        run.saved().SetInt("Tutorial_location_id", 1);
        run.engine.BuildScene(0);
        GameMode& mode = *run.modes().FindByName(name);
        ASSERT_TRUE(PickGameModeInMenu(run.engine, content, mode, {}));
        ASSERT_EQ(&run.modes().PickedGameMode(), &mode);
        RanksCollection& ranks = *content.ranks.ranks;
        const int stars = ranks.StarsAmount();
        const int coins = content.progression.wallet->Balance();
        MonsterModel& earning = *content.skins.skinsInfo->UnlockModel();
        const float skinPoints = earning.CollectedPoints();

        MatchPlay play;
        play.maximumSeconds = 300.0f;
        const PlaySummary match = PlayMatch(run.engine, content, play);
        ASSERT_TRUE(match.matchEnded);
        ASSERT_TRUE(match.backInMenu);
        EXPECT_EQ(match.location, "City");
        EXPECT_EQ(match.gameMode, name);
        ASSERT_EQ(match.resultBoard.size(), 6u);
        const int position = match.playerPosition;
        ASSERT_GE(position, 1);
        EXPECT_TRUE(match.resultBoard[static_cast<std::size_t>(position - 1)].player);
        const bool won = position == 1;
        wins += won ? 1 : 0;

        // The board's position decides, and the end report says so with the mode and the
        // reason; the match number grows with a win only.
        const std::vector<std::string> reports = Reports(run.services.analytics);
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_THAT(reports[0], HasSubstr("level_start(level_id=\"1\", time="));
        EXPECT_THAT(reports[0], HasSubstr(", skin=\"Gobbler\", type=\"" + name + "\")"));
        EXPECT_THAT(reports[1], HasSubstr("level_end(level_id=\"1\", result=\"" +
                                          std::string(won ? "win" : "lose") + "\", time="));
        const std::string reason = match.end == MatchEnd::Time         ? ", reason=\"time\""
                                   : match.end == MatchEnd::PlayerDied ? ", reason=\"death\""
                                                                       : "";
        EXPECT_THAT(reports[1], HasSubstr(reason + ", type=\"" + name + "\", fps_avg="));
        EXPECT_EQ(run.saved().GetInt("level_id", 1), won ? 2 : 1);

        // The stars of the position, added to the total.
        const auto& prices = content.ranks.starsPrice->StarsPrices();
        EXPECT_EQ(match.starsPaid, prices[static_cast<std::size_t>(position - 1)].Price());
        EXPECT_EQ(ranks.StarsAmount(), stars + match.starsPaid);

        // The record counts what the mode counts, and only this mode's changes.
        const float record = run.saved().GetFloat(mode.RecordKey(), -1.0f);
        if (name == "Arena") {
            EXPECT_EQ(record, static_cast<float>(match.kills));
        } else if (name == "Classic") {
            EXPECT_EQ(record, match.points);
        } else {
            EXPECT_GT(record, 0.0f);
            EXPECT_LE(record, 100.0f);
        }
        for (const GameMode& other : run.modes().GameModes()) {
            if (&other == &mode) continue;
            EXPECT_EQ(run.saved().GetFloat(other.RecordKey(), 0.0f), 0.0f) << other.Name();
        }

        // Half the points in coins, once (the multiplier was declined); the points go to the
        // skin being earned.
        EXPECT_EQ(content.progression.wallet->Balance(),
                  coins + static_cast<int>(match.points) / 2);
        EXPECT_GT(earning.CollectedPoints(), skinPoints);

        // A win completes the city, so the town is next; a loss plays the city again.
        EXPECT_EQ(mode.NextSceneBuildIndex(), won ? kTown : kCity);
        fs::remove_all(dir);
    }
    EXPECT_GE(wins, 1) << "the autopilot won no match: nothing shows the next location";
}

}  // namespace
}  // namespace ma::test
