#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bots/BotBehaviour.h"
#include "collectibles/PointsCollectible.h"
#include "foundations/GameEvent.h"
#include "foundations/GameEventListener.h"
#include "foundations/LoadingProgressView.h"
#include "hud/RaceTimerView.h"
#include "match/SceneLoader.h"
#include "monster/MonsterController.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PlayerController.h"
#include "monster/PointsCollectibleInfo.h"
#include "monster/PowerUpgrade.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameContent.h"
#include "scenes/GameFixture.h"
#include "scenes/GameScenes.h"
#include "scenes/OfferPlayer.h"

namespace ma::test {
namespace {

class LocationSceneTest : public GameFixture {
protected:
    void SetUp() override { BuildLocation(); }
    // Frames with the headless player on the offers until `what` was raised, at most `seconds`.
    bool DeclineUntil(const std::string& what, OfferPlayer& offers, float seconds) {
        return engine.RunUntil(
            [&] {
                offers.BeforeFrame();
                return !timeline->Frames(what).empty();
            },
            seconds);
    }
};

TEST_F(LocationSceneTest, StartsTheLevelThenCountsDownToGoAndPlay) {
    timeline->Watch(*channels().levelStarted);
    timeline->Watch(*channels().gameplayStarted);
    Text* race = engine.FindComponent<RaceTimerView>()->_textField.get();
    ASSERT_TRUE(race);
    std::vector<std::string> shown;
    for (int i = 0; i < 200; ++i) {
        engine.Frames(1);
        if (shown.empty() || shown.back() != race->text()) shown.push_back(race->text());
    }
    EXPECT_EQ(timeline->Frames("level started"), std::vector<int>{0});
    EXPECT_EQ(shown, (std::vector<std::string>{"", "1", "0", "GO!"}));
    ASSERT_EQ(timeline->Frames("gameplay started").size(), 1u);
    EXPECT_NEAR(timeline->Frames("gameplay started")[0], 150, 2);  // three seconds of countdown
    EXPECT_TRUE(engine.FindComponent<RaceTimerView>(true)->object().activeSelf() == false);
    // The match analytics report the start, once: the first match, in the skin worn, of the
    // tutorial (the mode prints as its type).
    EXPECT_EQ(log.entries(), (std::vector<CapturingLogSink::Entry>{
                                 {LogLevel::Info, "Level Start: 1,True,Gobbler,GameMode"}}));
}

TEST_F(LocationSceneTest, DraggedTowardAPropThePlayerEatsItAndGrows) {
    engine.Seconds(3.2f);
    MonsterPointsCounter& counter = *monster->PointsCounter();
    const float startPoints = counter.PointsAmount();
    EXPECT_EQ(startPoints, player->_powerUpgrade->PointsAmount());
    // The first prop of the city sits just right of the spawn.
    PointsCollectible* prop = nullptr;
    for (PointsCollectible* c : engine.FindComponents<PointsCollectible>()) {
        if (c->object().name() == "hydrant 0") prop = c;
    }
    ASSERT_TRUE(prop);

    const Vector2 centre{540, 960};
    engine.input().Press(centre);
    engine.Frames(1);
    engine.input().MovePointer(centre + Vector2{100, 0});
    ASSERT_TRUE(engine.RunUntil([&] { return prop->IsDestroyed(); }, 5.0f));
    engine.input().Release();
    engine.Seconds(0.5f);

    EXPECT_GE(counter.PointsAmount(), startPoints + prop->CollectibleInfo()->Points());
    EXPECT_GE(monster->LevelController()->CurrentLevelIndex(), 1);
    EXPECT_GT(monster->transform().localScale().x, 1.0f);
}

// The match ends once the player declines the offer that follows, as the headless player
// does: "no thanks" can be pressed once it has grown in.
TEST_F(LocationSceneTest, TheCameraFollowsThePlayerAtTheContentsOffsetAndAngles) {
    const CameraView& view = content->locations.at("City").camera;
    ASSERT_GT(view.smoothing, 0.0f);
    const Transform& camera = Camera::Main(engine)->transform();
    Transform& followed = monster->transform();
    engine.Frames(1);
    EXPECT_EQ(camera.position(), followed.position() + view.offset);
    EXPECT_NEAR(Quaternion::Angle(camera.rotation(), Quaternion::Euler(view.angles)), 0.0f, 1e-3f);

    // Moved at once, the player is followed smoothly: each frame closes the smoothing's share of
    // the way per second.
    const Vector3 from = camera.position();
    monster->object().GetComponent<Rigidbody>()->SetPosition(followed.position() +
                                                             Vector3{20, 0, 0});
    engine.Frames(1);
    EXPECT_NEAR(camera.position().x - from.x, 20.0f * view.smoothing * engine.frameSeconds, 0.05f);
    engine.Seconds(3.0f);
    EXPECT_LT(Vector3::Distance(camera.position(), followed.position() + view.offset), 0.01f);
}

TEST_F(LocationSceneTest, ThePlayersDeathEndsTheMatchOnceTheReviveIsDeclined) {
    timeline->Watch(*channels().playerDied);
    timeline->Watch(*channels().levelEnd);
    engine.Seconds(4.0f);
    EXPECT_TRUE(timeline->Frames("level end").empty());
    monster->Die();
    engine.Seconds(0.1f);
    EXPECT_EQ(timeline->Frames("player died").size(), 1u);
    EXPECT_TRUE(timeline->Frames("level end").empty());
    OfferPlayer declining(engine, OfferChoice::Skip);
    EXPECT_TRUE(DeclineUntil("level end", declining, 4.0f));
    // "No thanks" waits 3 s and grows in for 0.5 s.
    EXPECT_NEAR(timeline->Frames("level end")[0] - timeline->Frames("player died")[0], 175, 2);
}

TEST_F(LocationSceneTest, TheMatchTimerEndsTheMatchOtherwiseOnceExtraTimeIsDeclined) {
    // No bot comes to eat the player standing at the spawn.
    for (BotBehaviour* bot : engine.FindComponents<BotBehaviour>()) bot->Die();
    timeline->Watch(*channels().playerDied);
    timeline->Watch(*channels().levelEnd);
    timeline->Watch(*channels().paused);
    timeline->Watch(*channels().resumed);
    // Countdown, the match (it stands still through the pause) and the resume countdown.
    const float matchEnd = 3.0f + 90.0f + 3.0f;
    engine.Seconds(matchEnd - 1.0f);
    EXPECT_TRUE(timeline->Frames("level end").empty());
    EXPECT_EQ(timeline->Frames("paused").size(), 1u);
    EXPECT_EQ(timeline->Frames("resumed").size(), 1u);
    OfferPlayer declining(engine, OfferChoice::Skip);
    EXPECT_TRUE(DeclineUntil("level end", declining, 6.0f));
    EXPECT_TRUE(timeline->Frames("player died").empty());
}

// The player leaves the unlock screen for the menu, where the game stood still behind it, and
// plays again: the menu and the next match run.
TEST_F(LocationSceneTest, AfterTheMatchTheMenuAndTheNextMatchRun) {
    AcceptPrivacyPolicy(engine);
    engine.Seconds(3.0f + 90.0f + 3.0f);
    OfferPlayer declining(engine, OfferChoice::Skip);
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            declining.BeforeFrame();
            return engine.activeScene().name() == "Menu";
        },
        20.0f));
    EXPECT_EQ(engine.time().timeScale(), 1.0f);

    ASSERT_TRUE(engine.FindComponent<Button>()->Click());
    ASSERT_TRUE(engine.RunUntil([&] { return engine.activeScene().name() == "City"; }, 2.0f));
    Timeline next(engine);
    next.Watch(*channels().gameplayStarted);
    EXPECT_TRUE(engine.RunUntil([&] { return next.Find("gameplay started"); }, 4.0f));
}

using MenuSceneTest = GameFixture;

TEST_F(MenuSceneTest, TheStartButtonLoadsTheLocation) {
    ASSERT_TRUE(content);
    Build(0);
    engine.Seconds(0.1f);
    EXPECT_FALSE(engine.FindComponent<PlayerController>());
    Button* start = engine.FindComponent<Button>();
    ASSERT_TRUE(start);
    SceneLoader* loader = engine.FindComponent<SceneLoader>();
    ASSERT_TRUE(start->Click());
    ASSERT_TRUE(loader->loadAsyncOperation());
    engine.Seconds(0.04f);
    EXPECT_TRUE(engine.activeScene().name() == "Menu");
    EXPECT_TRUE(engine.FindComponent<LoadingProgressView>());  // the panel shows the load
    ASSERT_TRUE(engine.RunUntil([&] { return engine.activeScene().name() == "City"; }, 2.0f));
    EXPECT_EQ(engine.scenes().size(), 1u);
    EXPECT_FALSE(engine.FindComponent<Button>());
    EXPECT_TRUE(engine.FindComponent<PlayerController>());
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
}  // namespace ma::test
