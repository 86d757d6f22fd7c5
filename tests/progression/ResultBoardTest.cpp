#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/IntValue.h"
#include "foundations/TextPresenter.h"
#include "foundations/UIPanel.h"
#include "match/GameConditionReporter.h"
#include "match/LeaderboardCell.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MonsterUI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/RankView.h"
#include "progression/ResultBoardCell.h"
#include "support/Printers.h"
#include "support/TestAssets.h"
#include "support/TestContent.h"
#include "support/TestEngine.h"
#include "support/Timeline.h"

// The result board of the shipped City when the match ends, as the game builds and wires it:
// the five bots and the player ranked by points, the stars each position pays (25, 15, 10, 5, 2
// and 0), who won, the stars paid, and the rank panel, while the game stands still behind them.
namespace ma::test {
namespace {

class City {
public:
    // The City's first `bots` bots.
    explicit City(std::size_t bots = 5)
        : content(LoadShippedContent(engine)), layout(content.locations.at("City")) {
        content.match.timers.countdown->SetValue(30);
        layout.bots.bots.resize(bots);
        location = BuildLocation(engine, content, layout);
        timeline = std::make_unique<Timeline>(engine);
        timeline->Watch(*content.match.channels.playerWin, "win");
        timeline->Watch(*content.match.channels.playerLose, "lose");
        engine.Frames(1);
    }
    void Points(const std::vector<float>& bots, float player) {
        for (std::size_t i = 0; i < bots.size(); ++i) {
            SetPoints(*location.bots[i].monster.counter, bots[i]);
        }
        SetPoints(*location.player.monster.counter, player);
    }
    void EndMatch() {
        engine.logged().Clear();
        location.flow.reporter->LevelEnd();
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const ResultBoardCell* row : location.results.rows) {
            const auto& stars = dynamic_cast<const TextPresenter&>(*row->_starsReward);
            rows.push_back(row->_leaderboardCell->TextField()->text() + ": " +
                           stars._textField->text());
        }
        return rows;
    }
    std::string Nick(int bot) const {
        return location.bots[bot].monster.hub->MonsterUI()->NickName();
    }
    // What the payment logged.
    std::vector<std::string> StarsLines() {
        std::vector<std::string> lines;
        for (const auto& entry : engine.logged().entries()) {
            if (entry.message.find(" stars") != std::string::npos) lines.push_back(entry.message);
        }
        return lines;
    }

    TestEngine engine;
    GameContent content;
    LocationLayout layout;
    BuiltLocation location;
    std::unique_ptr<Timeline> timeline;
};

TEST(ResultBoardTest, ThePlayersPositionDecidesTheWinAndPaysItsStars) {
    struct Case {
        const char* what;
        std::vector<float> bots;
        float player;
        // A bot dead when the match ends.
        int dead;
        std::vector<std::string> rows;
        std::string outcome;
        int stars;
    };
    const std::vector<float> bots = {10, 20, 30, 40, 50};
    const Case cases[] = {
        {"first",
         bots,
         100,
         -1,
         {"100 - You: 25", "50 - #4: 15", "40 - #3: 10", "30 - #2: 5", "20 - #1: 2", "10 - #0: 0"},
         "win",
         25},
        // Tied with the leading bot, the player ranks below it: lost.
        {"tied first",
         bots,
         50,
         -1,
         {"50 - #4: 25", "50 - You: 15", "40 - #3: 10", "30 - #2: 5", "20 - #1: 2", "10 - #0: 0"},
         "lose",
         15},
        // The dead are ranked like the living.
        {"third behind a dead bot",
         bots,
         35,
         4,
         {"50 - #4: 25", "40 - #3: 15", "35 - You: 10", "30 - #2: 5", "20 - #1: 2", "10 - #0: 0"},
         "lose",
         10},
        // The last position pays nothing: no stars are added.
        {"last",
         bots,
         5,
         -1,
         {"50 - #4: 25", "40 - #3: 15", "30 - #2: 10", "20 - #1: 5", "10 - #0: 2", "5 - You: 0"},
         "lose",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        City city;
        city.Points(c.bots, c.player);
        if (c.dead >= 0) city.location.bots[c.dead].monster.hub->Die();
        city.timeline->Take();
        city.EndMatch();

        std::vector<std::string> rows = c.rows;
        for (std::string& row : rows) {
            const auto mark = row.find('#');
            if (mark != std::string::npos) row.replace(mark, 2, city.Nick(row[mark + 1] - '0'));
        }
        EXPECT_EQ(city.Rows(), rows);
        EXPECT_EQ(city.timeline->Take(), (std::vector<std::string>{c.outcome + " @20"}));
        std::vector<std::string> paid = {"Sending " + std::to_string(c.stars) + " stars"};
        if (c.stars > 0) paid.push_back("Adding " + std::to_string(c.stars) + " stars");
        EXPECT_EQ(city.StarsLines(), paid);
        EXPECT_EQ(city.engine.preferences().GetInt("player_stars_amount", -1), c.stars);
        EXPECT_EQ(city.engine.time().timeScale(), 0.0f);
        EXPECT_TRUE(city.location.rank.view->_rankNumber->object().activeInHierarchy());
    }
}

// One row per monster of the location: no empty row below the last one.
TEST(ResultBoardTest, ALocationWithFewerMonstersHasARowForEachAndNoMore) {
    City city(3);
    city.Points({10, 20, 30}, 5);
    city.timeline->Take();
    city.EndMatch();
    EXPECT_EQ(city.Rows(), (std::vector<std::string>{
                               "30 - " + city.Nick(2) + ": 25", "20 - " + city.Nick(1) + ": 15",
                               "10 - " + city.Nick(0) + ": 10", "5 - You: 5"}));
    EXPECT_EQ(city.timeline->Take(), (std::vector<std::string>{"lose @20"}));
    EXPECT_EQ(city.engine.preferences().GetInt("player_stars_amount", -1), 5);
}

// The rank panel fills and raises the rank while the game stands still behind the board; the
// board's continue button then gives way to the coins window.
TEST(ResultBoardTest, TheRankRisesBehindTheBoardAndTheCoinsWindowFollowsIt) {
    City city;
    city.engine.preferences().SetInt("player_stars_amount", 20);
    city.engine.preferences().SetInt("player_previous_stars_amount", 20);
    city.Points({10, 20, 30, 40, 50}, 100);
    city.EndMatch();
    const RankView& view = *city.location.rank.view;
    EXPECT_EQ(view._rankNumber->text(), "1");
    city.engine.Seconds(1.5f);
    EXPECT_EQ(view._rankNumber->text(), "2");
    EXPECT_NEAR(view._rankProgress->fillAmount(), 15.0f / 50.0f, 1e-5f);
    EXPECT_EQ(city.engine.preferences().GetInt("player_current_rank_id", -1), 1);
    EXPECT_EQ(city.engine.preferences().GetInt("player_previous_stars_amount", -1), 45);
    const SceneObject& coins = *city.location.payout.panel.content;
    EXPECT_FALSE(coins.activeInHierarchy());

    ASSERT_TRUE(city.location.results.proceed->Click());
    EXPECT_FALSE(city.location.results.proceed->object().activeInHierarchy());
    EXPECT_FALSE(view._rankNumber->object().activeInHierarchy());
    EXPECT_TRUE(coins.activeInHierarchy());
    EXPECT_EQ(city.engine.time().timeScale(), 0.0f);
}

}  // namespace
}  // namespace ma::test
