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
#include "progression/WalletSO.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScene.h"
#include "scenes/OfferPlayer.h"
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

}  // namespace
}  // namespace ma::test
