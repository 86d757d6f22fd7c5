/*
 * Plays a location with simulated touches and reads back what the player would see: the joystick,
 * points display, flying bite texts, level view and ring, name labels, standings and kills count.
 * The fixture listens to the player's points counter from the start, and its helper eats one prop
 * while sampling the display. Tests then compare those records with the content's settings and the
 * counter. Since the views animate, each check comes after enough simulated time for the animation
 * concerned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bots/BotBehaviour.h"
#include "collectibles/PointsCollectible.h"
#include "foundations/TextPresenter.h"
#include "hud/FloatingText.h"
#include "hud/LevelProgressBar.h"
#include "hud/LevelProgressView.h"
#include "hud/PointsAmountOutput.h"
#include "match/ColorPresenter.h"
#include "match/CrownPresenter.h"
#include "match/KillsAmountPresenter.h"
#include "match/Leaderboard.h"
#include "match/LeaderboardCell.h"
#include "match/MonsterUIPreset.h"
#include "match/NickNamePresenter.h"
#include "monster/MonsterController.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MonsterUI.h"
#include "monster/NewJoystickHandler.h"
#include "monster/PlayerController.h"
#include "platform/Numbers.h"
#include "platform/TextFormat.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text3D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameFixture.h"
#include "support/TestAssets.h"

namespace ma::test {
namespace {

const Vector2 kCentre{540, 960};

class LocationHudTest : public GameFixture {
protected:
    void SetUp() override {
        BuildLocation();
        // An ASSERT that fails inside BuildLocation returns only from that call, so SetUp has to
        // stop here itself before it uses the monster.
        if (HasFatalFailure()) return;
        counter = monster->PointsCounter();
        ASSERT_TRUE(counter);
        // Subscribed before the test advances the engine, so that bites holds every amount in the
        // order it was reported.
        counter->PointsCollected.AddListener([this](float points) { bites.push_back(points); },
                                             &counter->object());
    }
    // Reads the text on the label itself rather than the counter, because the two differ while the
    // display is still counting up.
    std::string PointsShown() {
        return engine.FindComponent<PointsAmountOutput>()
            ->_textPresenter->object()
            .GetComponent<Text>()
            ->text();
    }
    // Steers the player into the hydrant right of the spawn once the countdown is over, and
    // stops as soon as it is eaten. The points display is sampled every frame meanwhile.
    void EatTheFirstHydrant() {
        // The countdown takes three seconds; the extra 0.2 s makes sure the player can move.
        engine.Seconds(3.2f);
        // Both baselines are taken before the drag begins, so they hold no points from the
        // hydrant.
        startPoints = counter->PointsAmount();
        shownAtStart = PointsShown();
        PointsCollectible* prop = nullptr;
        for (PointsCollectible* c : engine.FindComponents<PointsCollectible>()) {
            if (c->object().name() == "hydrant 0") prop = c;
        }
        // A failure here leaves only this helper and the calling test goes on, which is why the
        // bite test checks that bites is not empty.
        ASSERT_TRUE(prop);
        engine.input().Press(kCentre);
        // The press needs a frame of its own at the centre, so that the move after it counts as a
        // drag to the right from there.
        engine.Frames(1);
        engine.input().MovePointer(kCentre + Vector2{100, 0});
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                // Sampled before the check, so the frame in which the prop is destroyed is
                // recorded as well.
                shown.push_back(PointsShown());
                return prop->IsDestroyed();
            },
            5.0f));
        engine.input().Release();
        engine.Frames(1);
    }
    MonsterPointsCounter* counter = nullptr;
    float startPoints = 0.0f;
    std::string shownAtStart;
    std::vector<float> bites;
    // One display text per sampled frame, repeats included.
    std::vector<std::string> shown;
};

TEST_F(LocationHudTest, ADragShowsTheJoystickUnderTheFingerAndMovesTheKnob) {
    engine.Seconds(0.1f);
    auto* handler = engine.FindComponent<NewJoystickHandler>();
    ASSERT_TRUE(handler);
    // The hierarchy matters here: the handler's first child is the joystick ring, and the ring's
    // first child is the knob.
    SceneObject& joystick = handler->transform().GetChild(0).object();
    auto* ring = joystick.GetComponent<RectTransform>();
    auto* knob = joystick.transform().GetChild(0).object().GetComponent<RectTransform>();
    EXPECT_FALSE(joystick.activeSelf());

    const Vector2 press{300, 500};
    engine.input().Press(press);
    engine.Frames(1);
    EXPECT_TRUE(joystick.activeSelf());
    EXPECT_NEAR(ring->pivotOnScreen().x, press.x, 0.01f);
    EXPECT_NEAR(ring->pivotOnScreen().y, press.y, 0.01f);

    // Far beyond the ring: the knob stops on its travel circle, straight right.
    engine.input().MovePointer(press + Vector2{400, 0});
    engine.Frames(1);
    // The knob's reach scales with the ring's width, so the expected value is worked out from the
    // laid-out ring and not written as a number.
    const float travel = ring->rect().width / NewJoystickHandler::kKnobTravelDivisor;
    EXPECT_NEAR(knob->anchoredPosition().x, travel, 0.01f);
    EXPECT_NEAR(knob->anchoredPosition().y, 0.0f, 0.01f);
    // The input is limited to length 1 however far the finger goes, here 400 to the right.
    EXPECT_NEAR(handler->inputVector().x, 1.0f, 1e-5f);

    engine.input().Release();
    engine.Frames(1);
    EXPECT_FALSE(joystick.activeSelf());
    // The knob must be back at exactly zero, or the next press would show it off centre.
    EXPECT_EQ(knob->anchoredPosition(), Vector2::zero());
    EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

TEST_F(LocationHudTest, ABitePopsItsPointsAndTheDisplayCountsUpToThePlayersPoints) {
    EatTheFirstHydrant();
    ASSERT_FALSE(bites.empty());
    // The display started from the points the upgrades gave at the level's start.
    EXPECT_EQ(shownAtStart, FormatNumber(startPoints, "0"));

    const BiteTextSettings& settings = content->hud.bites;
    const std::string firstBite = settings.prefix + FormatNumber(bites[0], "0") + settings.postfix;
    std::vector<FloatingText*> flying;
    for (FloatingText* text : engine.FindComponents<FloatingText>()) {
        if (text->IsTweening()) flying.push_back(text);
    }
    // One text per bite must still be in flight. This holds only because the helper returns one
    // frame after the prop is eaten, before the first text has finished.
    ASSERT_EQ(flying.size(), bites.size());
    EXPECT_TRUE(flying[0]->object().activeSelf());
    // Pairs the first text found with the first bite, so it relies on the texts being found in the
    // order the bites came.
    EXPECT_EQ(flying[0]->object().GetComponent<Text3D>()->text(), firstBite);

    // Runs the whole count-up plus five spare frames. At 0.02 s a frame, a count-up of 0.5 s would
    // make 25 + 5 = 30 frames.
    for (int i = 0;
         i < static_cast<int>(content->hud.pointsCountUpSeconds / engine.frameSeconds) + 5; ++i) {
        engine.Frames(1);
        shown.push_back(PointsShown());
    }
    const std::string total = FormatNumber(counter->PointsAmount(), "0");
    EXPECT_EQ(PointsShown(), total);
    // It counted: something between the old and the new total was on the screen.
    bool between = false;
    // A display that jumped straight from the old total to the new one would leave no sample that
    // differs from both.
    for (const std::string& text : shown) between |= text != shownAtStart && text != total;
    EXPECT_TRUE(between);

    // The texts took off before this wait, so a full flight time from now outlasts each of them.
    engine.Seconds(settings.seconds);
    for (FloatingText* text : flying) EXPECT_FALSE(text->object().activeSelf());
    EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

TEST_F(LocationHudTest, AfterALevelUpTheLevelViewAndRingShowTheNewLevel) {
    EatTheFirstHydrant();
    engine.Seconds(0.6f);  // the fill and ring animations
    const MonsterLevelController& level = *monster->LevelController();
    // Levels count from 0, so an index of at least 1 proves that the hydrant brought a level-up;
    // without one the checks below would show nothing new.
    ASSERT_GE(level.CurrentLevelIndex(), 1);
    const float progress = Clamp01(level.LevelProgress());

    auto* view = engine.FindComponent<LevelProgressView>();
    ASSERT_TRUE(view);
    // The view counts from 1: level index 1 is shown as "2".
    EXPECT_EQ(view->_levelNumber->object().GetComponent<Text>()->text(),
              std::to_string(level.CurrentLevelIndex() + 1));
    EXPECT_NEAR(view->_progressBar->fillAmount(), progress, 1e-4f);

    auto* ring = engine.FindComponent<LevelProgressBar>();
    ASSERT_TRUE(ring);
    // The ring's property runs backwards, from 360 when empty to 0 when full: a progress of 0.25
    // gives 270.
    EXPECT_NEAR(ring->_progressBar->material()->GetFloat(ring->_fillProperty),
                Lerp(360.0f, 0.0f, progress), 0.01f);
}

TEST_F(LocationHudTest, TheLabelsShowTheContentsNicknameInItsColour) {
    engine.Seconds(0.1f);
    const MonsterUIPreset& identity = *content->roster.playerIdentity;
    // Bots wear nickname labels too, so this relies on the player's being the first one found.
    auto* nickname = engine.FindComponent<NickNamePresenter>();
    ASSERT_TRUE(nickname);
    const Text3D& label = *nickname->object().GetComponent<Text3D>();
    EXPECT_EQ(label.text(), identity.NickNames().front());
    EXPECT_EQ(label.color(), identity.Colors().front());
    auto* mark = engine.FindComponent<ColorPresenter>();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->object().GetComponent<SpriteRenderer>()->color(), identity.Colors().front());
    // The level ring wears the same colour.
    EXPECT_EQ(engine.FindComponent<LevelProgressBar>()->_progressBar->color(),
              identity.Colors().front());
}

TEST_F(LocationHudTest, TheStandingsSlideInAtTheStartAndFollowEveryMonstersPointsUnderTheCrown) {
    const auto* board = engine.FindComponent<LeaderboardSystem::Leaderboard>();
    ASSERT_TRUE(board);
    const auto rowX = [](const LeaderboardSystem::LeaderboardCell& row) {
        return row.object().GetComponent<RectTransform>()->anchoredPosition().x;
    };
    // Stops 0.1 s short of the three-second countdown's end, while the rows are still off to the
    // side.
    engine.Seconds(2.9f);
    // The starting points have made a leader already.
    EXPECT_TRUE(engine.FindComponent<CrownPresenter>(true)->object().activeSelf());
    // The first row's hidden position serves as the baseline for the other rows too, including the
    // player's at the end.
    const float hiddenX = rowX(*board->_leaderboardCells[0]);
    engine.Seconds(1.0f);
    // The last row is the player's, kept for when the player is not among the ranked rows.
    for (std::size_t i = 0; i + 1 < board->_leaderboardCells.size(); ++i) {
        EXPECT_GT(rowX(*board->_leaderboardCells[i]), hiddenX) << i;
    }

    std::vector<BotBehaviour*> bots = engine.FindComponents<BotBehaviour>();
    // Each ranked row needs a bot of its own to fill it; the last row is not counted.
    ASSERT_GE(bots.size(), board->_leaderboardCells.size() - 1);
    for (std::size_t i = 0; i + 1 < board->_leaderboardCells.size(); ++i) {
        // Gives the bots falling scores of 5000, 4000, 3000 and so on, so the first bot leads and
        // the order has no ties.
        SetPoints(*bots[i]->MonsterController()->PointsCounter(), 5000.0f - 1000.0f * i);
    }
    MonsterController& leader = *bots[0]->MonsterController();
    EXPECT_EQ(board->_leaderboardCells[0]->TextField()->text(),
              "5000 - " + leader.MonsterUI()->NickName());
    EXPECT_EQ(engine.FindComponent<CrownPresenter>()->Target(), &leader.transform());
    const auto& last = *board->_leaderboardCells.back();
    // The player is outranked by now, so the last row shows the player's points, rounded to a
    // whole number, and nickname.
    EXPECT_EQ(last.TextField()->text(),
              Format("{0:0} - {1}",
                     {monster->PointsCounter()->PointsAmount(), monster->MonsterUI()->NickName()}));
    // Gives the player's row time to slide in, now that it is needed.
    engine.Seconds(1.0f);
    EXPECT_GT(rowX(last), hiddenX);

    // Every bot wears its own nickname; the kills count starts at none.
    for (const NickNamePresenter* label : engine.FindComponents<NickNamePresenter>()) {
        EXPECT_FALSE(label->object().GetComponent<Text3D>()->text().empty());
    }
    const auto* kills = engine.FindComponent<KillsAmountPresenter>();
    ASSERT_TRUE(kills);
    EXPECT_EQ(kills->_textPresenter->object().GetComponent<Text>()->text(), "0");
}

}  // namespace
}  // namespace ma::test
