/*
 * Checks the motion of the race timer text and the pause alert frame by frame. The fixture builds
 * both on one canvas, counts the alert's two signals and stops game time. Each test then prints a
 * value or shows or hides the alert, steps frames of 0.02 s and compares scale, alpha and position
 * with values worked out by hand. Changing the time scale between steps shows which clock a motion
 * follows.
 */
#include <gtest/gtest.h>

#include <string>

#include "hud/PauseAlertView.h"
#include "hud/RaceTimerView.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HudBuilder.h"
#include "scenes/MatchFlowBuilder.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma::test {
namespace {

// The race timer and the pause alert on one canvas, as the match flow builds them, with the game
// paused unless a test resumes it: both play their parts on real time except the alert's
// appearance.
class HudTest : public ::testing::Test {
protected:
    HudTest() {
        // Held until the constructor returns, so it spans the building, the field changes and the
        // wiring below.
        Engine::LifecycleHold hold(engine);
        SceneObject& canvas = BuildCanvas(scene);
        raceTimer = &BuildRaceTimer(scene, canvas);
        raceText = raceTimer->_textField.get();
        // An uneven colour makes a change to any channel other than alpha visible in the first
        // test.
        raceText->SetColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
        raceTimer->_startFade = 0.2f;

        PauseAlertMotion motion;
        motion.startScale = Vector3(0.2f, 0.2f, 0.2f);
        motion.angleScale = Vector3(0.6f, 0.6f, 0.6f);
        // The start x of -1 does not appear on screen: the appearance test expects 540, half the
        // canvas width, with y and z taken from here.
        motion.startPosition = Vector3(-1.0f, 300.0f, 5.0f);
        motion.endPosition = Vector3(400.0f, 800.0f, 0.0f);
        const BuiltPauseAlert built = BuildPauseAlert(scene, canvas, motion);
        alert = built.view;
        alertRect = alert->object().GetComponent<RectTransform>();
        halftime = built.halftimeImage;
        alertTimer = built.timerText;
        alert->Showed.Wire([this] { ++showed; }, &alert->object());
        alert->Hid.Wire([this] { ++hid; }, &alert->object());

        engine.time().SetTimeScale(0.0f);
    }

    void Frames(int count) { engine.Frames(count); }
    float RaceScale() const { return raceText->transform().localScale().x; }
    float RaceAlpha() const { return raceText->color().a; }

    TestEngine engine;
    Scene& scene = engine.CreateScene("hud");
    RaceTimerView* raceTimer = nullptr;
    Text* raceText = nullptr;
    PauseAlertView* alert = nullptr;
    RectTransform* alertRect = nullptr;
    Image* halftime = nullptr;
    Text* alertTimer = nullptr;
    int showed = 0;
    int hid = 0;
};

TEST_F(HudTest, RaceTimerPopsEachValueInAndFadesItOutOnRealTime) {
    // The rows follow from linear ramps. At frame 3, 0.06 s, the fade in is 60% done: 0.2 + 0.8 *
    // 0.6 = 0.68. At frame 25, 0.5 s, growth is 0.4 of 0.8 s, which gives 0.5 + 0.5 * 0.5 = 0.75.
    struct Point {
        int frames;  // after the print, 0.02 s each
        float scale;
        float alpha;
    };
    // Fade in over 0.1 s, grow from 0.1 s for 0.8 s, fade out from 0.7 s to 1.0 s.
    const Point points[] = {
        {0, 0.5f, 0.2f},
        {3, 0.5f, 0.68f},
        {5, 0.5f, 1.0f},
        {25, 0.75f, 1.0f},
        {40, 0.9375f, 0.2f + 0.8f * (2.0f / 3.0f)},
        {45, 1.0f, 0.2f + 0.8f / 3.0f},
        {50, 1.0f, 0.2f},
    };
    raceTimer->Print(7);
    EXPECT_EQ(raceText->text(), "7");
    int done = 0;
    for (const Point& p : points) {
        SCOPED_TRACE(p.frames);
        // Frame counts in the table are totals, so only the difference is stepped. The first row
        // steps nothing and checks what Print sets at once.
        Frames(p.frames - done);
        done = p.frames;
        EXPECT_NEAR(RaceScale(), p.scale, 1e-4f);
        EXPECT_NEAR(RaceAlpha(), p.alpha, 1e-4f);
    }
    EXPECT_EQ(raceText->color().WithAlpha(1.0f), Color(1.0f, 0.5f, 0.0f, 1.0f))
        << "only the alpha changes";
}

TEST_F(HudTest, LaterRacePrintResetsScaleAndAlphaAtOnce) {
    raceTimer->Print(3);
    Frames(20);
    // Makes sure the first print is well under way: after 0.4 s the scale is about 0.69, so the
    // return to 0.5 below is a real reset.
    ASSERT_GT(RaceScale(), 0.6f);
    raceTimer->Print("GO!");
    EXPECT_EQ(raceText->text(), "GO!");
    EXPECT_EQ(RaceScale(), 0.5f);
    EXPECT_EQ(RaceAlpha(), 0.2f);
    // A full second from the second print ends as an undisturbed one would.
    Frames(50);
    EXPECT_NEAR(RaceScale(), 1.0f, 1e-4f);
    EXPECT_NEAR(RaceAlpha(), 0.2f, 1e-4f);
}

TEST_F(HudTest, AlertAppearsOnGameTimeAndSettlesInTheCorner) {
    alert->Show();
    ASSERT_TRUE(alert->object().activeSelf());
    EXPECT_EQ(alertRect->anchoredPosition3D(), Vector3(540.0f, 300.0f, 5.0f))
        << "x is half the canvas width";
    EXPECT_EQ(alert->transform().localScale(), Vector3(0.2f, 0.2f, 0.2f));
    // With game time stopped, 0.6 s of real time must leave the alert at its start scale.
    Frames(30);
    EXPECT_EQ(alert->transform().localScale(), Vector3(0.2f, 0.2f, 0.2f)) << "paused: no change";

    engine.time().SetTimeScale(1.0f);
    // From here game time runs: full size after 0.5 s, then a wait in place.
    Frames(25);
    EXPECT_EQ(alert->transform().localScale(), Vector3::one());
    Frames(50);
    EXPECT_EQ(alertRect->anchoredPosition3D(), Vector3(540.0f, 300.0f, 5.0f)) << "still waiting";
    // Brings the total to 99 frames. The next one completes 2 s, and that single frame must
    // signal, move the alert, and swap the image for the timer text.
    Frames(24);
    EXPECT_EQ(showed, 0);
    EXPECT_TRUE(halftime->object().activeSelf());
    Frames(1);
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(alertRect->anchoredPosition3D(), Vector3(400.0f, 800.0f, 0.0f));
    EXPECT_EQ(alert->transform().localScale(), Vector3(0.6f, 0.6f, 0.6f));
    EXPECT_TRUE(alertTimer->object().activeSelf());
    EXPECT_FALSE(halftime->object().activeSelf());
}

TEST_F(HudTest, AlertHidesOnRealTimeAndStaysActive) {
    engine.time().SetTimeScale(1.0f);
    alert->Show();
    // 100 frames are the 2 s the appearance needs, so hiding starts from the settled alert.
    Frames(100);
    engine.time().SetTimeScale(0.0f);
    alert->Hide();
    // Hiding takes 0.5 s, or 25 frames, so after 24 the alert must still have some size and no
    // signal.
    Frames(24);
    EXPECT_EQ(hid, 0);
    EXPECT_GT(alert->transform().localScale().x, 0.0f);
    Frames(1);
    EXPECT_EQ(hid, 1);
    EXPECT_EQ(alert->transform().localScale(), Vector3::zero());
    // A hidden alert has zero scale but is not deactivated.
    EXPECT_TRUE(alert->object().activeSelf());
}

}  // namespace
}  // namespace ma::test
