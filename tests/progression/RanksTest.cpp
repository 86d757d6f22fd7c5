#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Rank.h"
#include "progression/RankView.h"
#include "progression/RanksCollection.h"
#include "scenes/MenuScene.h"
#include "support/Printers.h"
#include "support/TestContent.h"
#include "support/TestEngine.h"
#include "support/Timeline.h"

// The rank table and the stars of the shipped content (ranks begin at 0, 30, 80, 150 ... 1500
// stars), and the rank panel as the menu shows it from its first frame.
namespace ma::test {
namespace {

constexpr const char* kRankKey = "player_current_rank_id";
constexpr const char* kStarsKey = "player_stars_amount";
constexpr const char* kPreviousKey = "player_previous_stars_amount";

class RanksTest : public ::testing::Test {
protected:
    RanksTest() : content(LoadShippedContent(engine)), ranks(*content.ranks.ranks) {}

    void Saved(int rank, int stars, int previous) {
        engine.preferences().SetInt(kRankKey, rank);
        engine.preferences().SetInt(kStarsKey, stars);
        engine.preferences().SetInt(kPreviousKey, previous);
    }
    void OpenMenu() {
        menu = BuildMenu(engine, content);
        view = menu.rank.view;
        timeline = std::make_unique<Timeline>(engine);
        timeline->Watch(view->Completed, "filled");
    }
    std::string Number() const { return view->_rankNumber->text(); }
    float Fill() const { return view->_rankProgress->fillAmount(); }
    int Saved(const char* key) { return engine.preferences().GetInt(key, -1); }

    TestEngine engine;
    GameContent content;
    RanksCollection& ranks;
    BuiltMenu menu;
    RankView* view = nullptr;
    std::unique_ptr<Timeline> timeline;
};

TEST_F(RanksTest, TheSavedValuesAreMadeOnFirstReadAndMoveOnlyAsTheirRulesSay) {
    // First run: every read makes its key with 0.
    EXPECT_FALSE(engine.preferences().HasKey(kStarsKey));
    EXPECT_EQ(ranks.CurrentRankIndex(), 0);
    EXPECT_EQ(ranks.StarsAmount(), 0);
    EXPECT_EQ(ranks.PreviousStarsAmount(), 0);
    for (const char* key : {kRankKey, kStarsKey, kPreviousKey}) {
        EXPECT_EQ(Saved(key), 0) << key;
    }
    EXPECT_EQ(ranks.CurrentRank(), &ranks.Ranks()[0]);
    EXPECT_EQ(ranks.NextRank(), &ranks.Ranks()[1]);

    // A position that pays nothing changes nothing and says nothing.
    ranks.AddStars(0);
    EXPECT_TRUE(engine.logged().entries().empty());
    ranks.AddStars(12);
    ranks.AddStars(25);
    EXPECT_EQ(engine.logged().entries().back().message, "Adding 25 stars");
    EXPECT_EQ(ranks.StarsAmount(), 37);
    EXPECT_EQ(ranks.PreviousStarsAmount(), 12);
    EXPECT_EQ(ranks.CurrentRankIndex(), 0) << "adding stars raises no rank";

    // Values out of range are ignored.
    ranks.SetStarsAmount(-1);
    ranks.SetPreviousStarsAmount(-5);
    ranks.SetCurrentRankIndex(10);
    ranks.SetCurrentRankIndex(-1);
    EXPECT_EQ(Saved(kStarsKey), 37);
    EXPECT_EQ(Saved(kPreviousKey), 12);
    EXPECT_EQ(Saved(kRankKey), 0);
    ranks.SetCurrentRankIndex(9);
    EXPECT_EQ(ranks.NextRankIndex(), 9) << "the last rank is its own next";
    EXPECT_EQ(ranks.RankAt(10), nullptr);
    EXPECT_EQ(ranks.IndexOf(ranks.Ranks()[4]), 4);
    EXPECT_EQ(ranks.IndexOf(Rank()), -1);

    // A total past the largest the store holds stays the largest.
    ranks.SetStarsAmount(2147483647);
    ranks.AddStars(10);
    EXPECT_EQ(ranks.StarsAmount(), 2147483647);
}

// Values no write of the game makes (an edited file, a table with fewer ranks than before).
TEST_F(RanksTest, StoredValuesThatCannotBeAreReportedAndReplaced) {
    Saved(14, -3, -8);
    EXPECT_EQ(ranks.CurrentRankIndex(), 9);
    EXPECT_EQ(ranks.StarsAmount(), 0);
    EXPECT_EQ(ranks.PreviousStarsAmount(), 0);
    EXPECT_EQ(Saved(kRankKey), 9);
    EXPECT_EQ(Saved(kStarsKey), 0);
    ASSERT_EQ(engine.logged().entries().size(), 3u);
    EXPECT_EQ(engine.logged().entries()[0].message,
              "ranks: the stored \"player_current_rank_id\" is 14, outside the 10 ranks; it is "
              "set to 9");
    EXPECT_EQ(engine.logged().entries()[1].message,
              "ranks: the stored \"player_stars_amount\" is -3, below 0; it is set to 0");
}

// 100 stars from 20: the bar fills to the end of the first rank, which gives way to the second,
// whose bar fills from empty to its end, which gives way to the third, filled to 20 of its 70.
TEST_F(RanksTest, APaymentPastTwoRanksClimbsThemOneAtATimeEachWithItsPunch) {
    Saved(0, 100, 20);
    OpenMenu();
    struct Shown {
        std::string number;
        float fill;
        float iconScale;
    };
    std::vector<Shown> frames;
    engine.beforeFrame = [&] {
        frames.push_back({Number(), Fill(), view->_rankIcon->transform().localScale().x});
    };
    engine.Seconds(2.0f);
    ASSERT_EQ(timeline->Frames("filled").size(), 3u);
    const std::vector<int> filled = timeline->Frames("filled");
    EXPECT_NEAR(filled[0], 26, 1);
    EXPECT_NEAR(filled[1] - filled[0], 25, 1);
    EXPECT_NEAR(filled[2] - filled[1], 25, 1);

    // Each rank from its own first frame: its number, the bar from where it starts.
    const auto firstOf = [&](const std::string& number) -> const Shown* {
        for (const Shown& shown : frames) {
            if (shown.number == number) return &shown;
        }
        return nullptr;
    };
    const auto punched = [&](const std::string& number) {
        for (const Shown& shown : frames) {
            if (shown.number == number && shown.iconScale > 1.05f) return true;
        }
        return false;
    };
    // One frame in: the first bar from 20 of 30, the others from empty.
    ASSERT_TRUE(firstOf("1") && firstOf("2") && firstOf("3"));
    EXPECT_GT(firstOf("1")->fill, 20.0f / 30.0f);
    EXPECT_LT(firstOf("1")->fill, 0.9f);
    EXPECT_LT(firstOf("2")->fill, 0.15f);
    EXPECT_LT(firstOf("3")->fill, 0.05f);
    EXPECT_FALSE(punched("1"));
    EXPECT_TRUE(punched("2"));
    EXPECT_TRUE(punched("3"));
    EXPECT_EQ(Number(), "3");
    EXPECT_NEAR(Fill(), 20.0f / 70.0f, 1e-5f);
    EXPECT_EQ(view->_rankIcon->sprite().name, "rank 3");
    EXPECT_EQ(Saved(kRankKey), 2);
    EXPECT_EQ(Saved(kPreviousKey), 100) << "the next showing starts from the total";
}

TEST_F(RanksTest, TheBarAtTheEndOfARankRaisesItAndAtTheLastRankNothingDoes) {
    struct Case {
        const char* what;
        int rank, stars, previous;
        int rankAfter;
        std::string number;
        float fill;
    };
    const Case cases[] = {
        {"exactly at the next rank's price", 0, 30, 0, 1, "2", 0.0f},
        {"nothing won since the last showing", 1, 55, 55, 1, "2", 0.5f},
        // At the last rank the bar is shown full.
        {"at the last rank", 9, 5000, 1600, 9, "10", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine fresh;
        GameContent shipped = LoadShippedContent(fresh);
        fresh.preferences().SetInt(kRankKey, c.rank);
        fresh.preferences().SetInt(kStarsKey, c.stars);
        fresh.preferences().SetInt(kPreviousKey, c.previous);
        const BuiltMenu built = BuildMenu(fresh, shipped);
        fresh.Seconds(1.5f);
        EXPECT_EQ(fresh.preferences().GetInt(kRankKey, -1), c.rankAfter);
        EXPECT_EQ(fresh.preferences().GetInt(kPreviousKey, -1), c.stars);
        EXPECT_EQ(built.rank.view->_rankNumber->text(), c.number);
        EXPECT_NEAR(built.rank.view->_rankProgress->fillAmount(), c.fill, 1e-5f);
        for (const auto& entry : fresh.logged().entries()) {
            EXPECT_EQ(entry.level, LogLevel::Info) << entry.message;
        }
    }
}

TEST_F(RanksTest, TheRankNumberChoosesTheStars) {
    struct Case {
        int number;
        bool left, middle, right;
    };
    const Case cases[] = {
        {1, false, false, false}, {2, false, true, false}, {3, true, false, true},
        {4, true, true, true},    {0, true, true, true},   {-2, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        TestEngine fresh;
        GameContent shipped = LoadShippedContent(fresh);
        shipped.ranks.ranks->_ranks[0].SetRankNumber(c.number);
        const BuiltMenu built = BuildMenu(fresh, shipped);
        fresh.Frames(1);
        const RankView& shown = *built.rank.view;
        EXPECT_EQ(shown._rankNumber->text(), std::to_string(c.number));
        EXPECT_EQ(shown._leftStar->enabled(), c.left);
        EXPECT_EQ(shown._middleStar->enabled(), c.middle);
        EXPECT_EQ(shown._rightStar->enabled(), c.right);
    }
}

}  // namespace
}  // namespace ma::test
