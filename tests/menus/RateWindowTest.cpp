/*
 * Plays a returning player's visits to the menu and checks when the rating window appears and what
 * each of its buttons leaves behind. WinAMatch raises the match counter and Open builds a fresh
 * menu, which decides from the stored preferences whether to ask. The counter at the last reminder
 * and the permission to show live in those preferences, so they carry over from one Open to the
 * next within a test. Analytics events and opened links also pile up over a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/LevelAnalyticMaster.h"
#include "foundations/GameEvent.h"
#include "menus/RateWindow.h"
#include "menus/RateWindowShower.h"
#include "menus/Star.h"
#include "menus/ThanksWindow.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MenuScene.h"
#include "scenes/ScreenPress.h"
#include "support/RecordingServices.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kStorePage = "https://store.example.com/apps/monster-arena";

// The shipped menu of a player past the privacy window, opened again after each match.
class RateWindowTest : public PublisherServicesTest {
protected:
    // Accepted before any menu is built, so the privacy window does not cover the rating window.
    RateWindowTest() { AcceptPrivacyPolicy(engine); }
    // Replaces the whole menu, so pointers taken from the previous one must not be kept; rating()
    // reads the current one at each call.
    void Open() {
        menu = BuildMenu(engine, content);
        // The window grows in.
        engine.Seconds(0.6f);
    }
    // A match won in a location of the game: the match counter grows.
    void WinAMatch() {
        // The location is built before the win is raised, so that its listeners are there to count
        // the match.
        BuildLocation(engine, content, layout);
        content.match.channels.playerWin->Raise({});
    }
    bool Shown() const { return rating().window->object().activeInHierarchy(); }
    bool ThanksShown() const { return rating().thanks->object().activeInHierarchy(); }
    const BuiltRateWindow& rating() const { return menu.rating; }
    // Waits after the press so that windows have finished opening or closing before the caller
    // looks.
    bool Press(Button& button) {
        const bool taken = PressOnScreen(engine, button);
        engine.Seconds(0.6f);
        return taken;
    }
    // Stars count from 1 and the list from 0: TapStar(5) taps stars[4]. Zero is not a valid
    // argument.
    bool TapStar(int stars) {
        return TapOnScreen(engine, rating().stars[stars - 1]->object(), kFrame);
    }
    // Returns the rating events of the whole test so far, oldest first.
    std::vector<std::string> RateEvents() const {
        std::vector<std::string> events;
        for (const std::string& line : analytics.Trace()) {
            if (line.starts_with("rate_us")) events.push_back(line);
        }
        return events;
    }
    std::string Allowed() { return engine.preferences().GetString("is_allow_to_show", "(none)"); }

    GameContent content = LoadShippedContent(engine);
    LocationLayout layout = PlayerOnlyLayout(engine);
    BuiltMenu menu;
};

TEST_F(RateWindowTest, TheWindowFirstShowsAfterAWinAndARatingIsSentAndKeptForGood) {
    // The first start: no win yet; the counter at the last reminder is created from the match
    // counter.
    Open();
    EXPECT_FALSE(Shown());
    // The default of -1 would show a missing key; 1 is the match counter of a fresh profile.
    EXPECT_EQ(engine.preferences().GetInt(RateWindowShower::LAST_LEVEL_ID, -1), 1);
    EXPECT_EQ(Allowed(), "(none)");

    WinAMatch();
    ASSERT_EQ(LevelAnalyticMaster::LevelID(engine.preferences()), 2);
    // The match counter is now 2 and the stored reminder 1, so the window may ask.
    Open();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(rating().background->activeInHierarchy());
    EXPECT_TRUE(rating().rateBlock->activeInHierarchy());

    // Five stars, then two: the first two lit, the others dimmed; the block gone.
    ASSERT_TRUE(TapStar(5));
    ASSERT_TRUE(TapStar(2));
    std::vector<float> alpha;
    for (const Star* star : rating().stars) {
        alpha.push_back(star->object().GetComponent<Image>()->color().a);
    }
    EXPECT_THAT(alpha, ElementsAre(1.0f, 1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(rating().rateBlock->activeInHierarchy());
    EXPECT_EQ(rating().window->Rate(), 2);

    // Two is not above three: the thank-you window, the event straight to the analytics service,
    // and never again.
    ASSERT_TRUE(Press(*rating().rate));
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(ThanksShown());
    EXPECT_THAT(engine.device().openedLinks(), IsEmpty());
    // Two stars were tapped but there is one event, with the last choice: it is sent by the rate
    // button, not by the taps.
    EXPECT_THAT(RateEvents(), ElementsAre("rate_us(stars_amount=2)"));
    EXPECT_EQ(Allowed(), "False");
    ASSERT_TRUE(Press(*rating().thanksClose));
    EXPECT_FALSE(ThanksShown());
    EXPECT_FALSE(rating().background->activeInHierarchy());

    WinAMatch();
    Open();
    EXPECT_FALSE(Shown());
}

TEST_F(RateWindowTest, OnlyARatingAboveTheLeastOpensTheStorePage) {
    struct Case {
        int stars;
        bool storePage;
    };
    // This first visit stores the reminder counter at 1. Without it the first win would only
    // create that counter, and the window would stay hidden.
    Open();
    // 0: rate pressed before any star was chosen.
    for (const Case c : {Case{0, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(c.stars);
        // Lifts the "False" left by the previous row, so that the window can show again in the
        // same test.
        engine.preferences().DeleteKey("is_allow_to_show");
        WinAMatch();
        Open();
        ASSERT_TRUE(Shown());
        // Links add up over the rows, so each row compares against the count before its own press.
        const std::size_t links = engine.device().openedLinks().size();
        if (c.stars > 0) {
            ASSERT_TRUE(TapStar(c.stars));
        }
        ASSERT_TRUE(Press(*rating().rate));
        EXPECT_EQ(engine.device().openedLinks().size(), links + (c.storePage ? 1 : 0));
        if (c.storePage) {
            EXPECT_EQ(engine.device().openedLinks().back(), kStorePage);
        }
        // The two outcomes exclude each other: 3 stars bring the thank-you window over the
        // background, 4 open the store page and clear both.
        EXPECT_EQ(ThanksShown(), !c.storePage);
        EXPECT_EQ(rating().background->activeInHierarchy(), !c.storePage);
        EXPECT_EQ(RateEvents().back(), "rate_us(stars_amount=" + std::to_string(c.stars) + ")");
        EXPECT_EQ(Allowed(), "False");
    }
}

TEST_F(RateWindowTest, RemindAsksAgainAfterTheNextWinAndRefusingEndsIt) {
    Open();
    WinAMatch();
    Open();
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(Press(*rating().remind));
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(rating().background->activeInHierarchy());
    // Reminding later moves the stored counter up to the current 2 and leaves the permission
    // alone. The next Open compares 2 with 2 and stays quiet; the win after it makes 3.
    EXPECT_EQ(engine.preferences().GetInt(RateWindowShower::LAST_LEVEL_ID, -1), 2);
    EXPECT_EQ(Allowed(), "(none)");
    Open();
    EXPECT_FALSE(Shown()) << "no win since";

    WinAMatch();
    Open();
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(Press(*rating().no));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Allowed(), "False");
    // Neither reminding nor refusing counts as a rating, so nothing was sent.
    EXPECT_THAT(RateEvents(), IsEmpty());
    WinAMatch();
    Open();
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace ma::test
