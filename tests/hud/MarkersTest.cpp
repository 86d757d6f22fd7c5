#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bots/BotBehaviour.h"
#include "foundations/IntValue.h"
#include "hud/Marker.h"
#include "hud/MarkerCreator.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MonsterUI.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Printers.h"
#include "support/TestAssets.h"
#include "support/TestContent.h"
#include "support/TestEngine.h"

// The bots' off-screen markers in the shipped City, made a second after the level starts. The tests
// run within a long start countdown, while the bots and the player stand still and the camera looks
// down at the player. The shipped markers keep 20 canvas units from the left edge, their arrow
// is 90 wide and the canvas scale 1: the marker area starts at 65 pixels, and a bot counts as
// inside from 40 pixels on.
namespace ma::test {
namespace {

constexpr float kMarkerLeft = 65.0f;
constexpr float kScreenMiddle = 960.0f;

class MarkersTest : public ::testing::Test {
protected:
    MarkersTest() : content(LoadShippedContent(engine)) {
        content.match.timers.countdown->SetValue(30);
        location = BuildLocation(engine, content, content.locations.at("City"));
    }
    Marker& MarkerOf(const BuiltBot& bot) const {
        for (Marker* marker :
             location.markerCreator->object().GetComponentsInChildren<Marker>(true)) {
            if (marker->CurrentMonster() == bot.monster.hub) return *marker;
        }
        ADD_FAILURE() << "no marker for " << bot.root->name();
        return *location.markerCreator->object().GetComponentInChildren<Marker>(true);
    }
    // The roster makes the markers a second after the level starts.
    void UntilMarkers() {
        engine.Seconds(1.0f);
        engine.Frames(2);
    }
    // Where on the ground plane of the monsters the screen point lies.
    Vector3 WorldAt(float screenX, float screenY) {
        Vector3 origin;
        Vector3 direction;
        Camera::Main(engine)->ScreenPointToRay({screenX, screenY}, origin, direction);
        return origin + direction * ((1.0f - origin.y) / direction.y);
    }
    static void Put(const BuiltBot& bot, Vector3 at) { bot.monster.body->SetPosition(at); }
    static Vector2 ScreenOf(const Marker& marker) {
        return marker.object().GetComponent<RectTransform>()->pivotOnScreen();
    }

    TestEngine engine;
    GameContent content;
    BuiltLocation location;
};

TEST_F(MarkersTest, OneMarkerPerBotInItsColourShowingItsPointsAndAFlameWhileItLeadsThePlayer) {
    UntilMarkers();
    ASSERT_EQ(location.markerCreator->object().GetComponentsInChildren<Marker>(true).size(),
              location.bots.size());
    const BuiltBot& bot = location.bots[0];
    Marker& marker = MarkerOf(bot);
    EXPECT_EQ(marker._arrowIcon->color(), bot.monster.hub->MonsterUI()->Color());
    EXPECT_EQ(marker._pointsIcon->color(), bot.monster.hub->MonsterUI()->Color());
    SetPoints(*bot.monster.counter, 12.5f);
    engine.Frames(1);
    EXPECT_EQ(marker._pointsTextField->text(), "13");

    // The roster lights the flame while the bot has more points than the player: as many is
    // not enough.
    const auto lit = [&] { return marker._flame->object().activeSelf(); };
    EXPECT_TRUE(lit());
    SetPoints(*location.player.monster.counter, 10.0f);
    SetPoints(*bot.monster.counter, 10.0f);
    EXPECT_FALSE(lit());
    SetPoints(*bot.monster.counter, 10.1f);
    EXPECT_TRUE(lit());
    SetPoints(*location.player.monster.counter, 11.0f);
    EXPECT_FALSE(lit());
}

TEST_F(MarkersTest, ABotPastTheAreaIsMarkedAtTheEdgePointingAtItAndOneInsideShrinksAway) {
    const BuiltBot& bot = location.bots[0];
    UntilMarkers();
    Marker& marker = MarkerOf(bot);
    // 30 pixels is not above 65 - 25: outside, and the marker is held at the area's edge,
    // turned to point left, away from the screen's middle.
    Put(bot, WorldAt(30, kScreenMiddle));
    engine.Frames(1);
    EXPECT_TRUE(marker.IsOutScreen());
    EXPECT_NEAR(ScreenOf(marker).x, kMarkerLeft, 0.01f);
    EXPECT_NEAR(ScreenOf(marker).y, kScreenMiddle, 0.01f);
    EXPECT_NEAR(marker.transform().localEulerAngles().z, 90.0f, 0.01f);
    engine.Seconds(1.0f);
    EXPECT_EQ(marker.transform().localScale(), Vector3::one());

    // 50 pixels is inside: the marker shrinks away over half a second.
    Put(bot, WorldAt(50, kScreenMiddle));
    engine.Frames(1);
    EXPECT_FALSE(marker.IsOutScreen());
    engine.Seconds(0.5f);
    EXPECT_EQ(marker.transform().localScale(), Vector3::zero());

    // Out again, it grows back over a second, here at the top edge.
    Put(bot, WorldAt(540, 1900));
    engine.Seconds(1.0f);
    EXPECT_EQ(marker.transform().localScale(), Vector3::one());
    EXPECT_NEAR(marker.transform().localEulerAngles().z, 0.0f, 0.5f);
}

TEST_F(MarkersTest, ABotBehindTheCameraIsMarkedFromItsMirroredPoint) {
    const BuiltBot& bot = location.bots[0];
    UntilMarkers();
    Marker& marker = MarkerOf(bot);
    const Camera& camera = *Camera::Main(engine);
    // Above and behind the camera, whose projection mirrors it into the screen.
    const Vector3 behind = camera.transform().position() + Vector3{100, 10, -30};
    const Vector3 mirrored = camera.WorldToScreenPoint(behind);
    ASSERT_LT(Vector3::Dot(behind - camera.transform().position(), camera.transform().forward()),
              0.0f);
    Put(bot, behind);
    engine.Frames(1);
    EXPECT_TRUE(marker.IsOutScreen());
    const Vector2 shown = ScreenOf(marker);
    EXPECT_NEAR(shown.x, std::clamp(-mirrored.x, kMarkerLeft, 1080.0f - 65.0f), 0.01f);
    EXPECT_LT(shown.y, kScreenMiddle);
}

TEST_F(MarkersTest, ADeathStopsTheMarkerAtOnceOnScreenAndShrinksItAtTheEdge) {
    const BuiltBot& seen = location.bots[0];
    const BuiltBot& unseen = location.bots[1];
    // In sight from its first tracked frame: that marker shrinks away at once.
    Put(seen, WorldAt(540, 1200));
    Put(unseen, WorldAt(-400, kScreenMiddle));
    UntilMarkers();
    engine.Seconds(0.6f);
    Marker& seenMarker = MarkerOf(seen);
    Marker& unseenMarker = MarkerOf(unseen);
    EXPECT_EQ(seenMarker.transform().localScale(), Vector3::zero());
    EXPECT_EQ(unseenMarker.transform().localScale(), Vector3::one());

    seen.monster.hub->Die();
    EXPECT_FALSE(seenMarker.enabled());
    EXPECT_FALSE(seenMarker._arrowIcon->enabled());
    EXPECT_FALSE(seenMarker._pointsIcon->enabled());
    EXPECT_FALSE(seenMarker._pointsTextField->enabled());

    const std::string points = unseenMarker._pointsTextField->text();
    unseen.monster.hub->Die();
    SetPoints(*unseen.monster.counter, 99);
    engine.Seconds(0.5f);
    EXPECT_TRUE(unseenMarker.enabled());
    EXPECT_TRUE(unseenMarker.IsTargetDead());
    EXPECT_EQ(unseenMarker.transform().localScale(), Vector3::zero());
    EXPECT_EQ(unseenMarker._pointsTextField->text(), points) << "no longer tracking";

    seen.brain->OnRespawn();
    EXPECT_TRUE(seenMarker.enabled());
    EXPECT_TRUE(seenMarker._arrowIcon->enabled());
    EXPECT_FALSE(seenMarker.IsTargetDead());
}

}  // namespace
}  // namespace ma::test
