/*
 * Checks five small display components: anchoring to the safe area, fading an image, mirroring a
 * label, facing the camera and spinning. Each test adds its component and fills the fields under a
 * lifecycle hold, so creation runs with the fields set once the hold ends. It then steps frames of
 * 0.02 s and compares the result. Several cases pause or slow game time to tell it from real time.
 */
#include "foundations/Billboard.h"
#include "foundations/FadeAppearance.h"
#include "foundations/Rotator.h"
#include "foundations/SafaArea.h"
#include "foundations/TextMeshOutline.h"
#include "platform/Engine.h"
#include "platform/render/Text3D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "presenters/PresenterScene.h"

namespace ma {
namespace {

// The anchors are fractions of the resolution: 50 / 1000 and 100 / 2000 give 0.05, and (50 + 900)
// / 1000 and (100 + 1800) / 2000 give 0.95. The screen must be set up before the hold ends,
// because the component reads it only at creation.
TEST_F(PresenterScene, SafaAreaAnchorsItsRectangleToTheSafeAreaOnceAtCreation) {
    Screen& screen = engine.screen();
    screen.SetResolution(1000, 2000);
    screen.SetSafeArea({50, 100, 900, 1800});
    SceneObject& o = Object("safe");
    RectTransform* rect;
    {
        Engine::LifecycleHold hold(engine);
        rect = &o.AddComponent<RectTransform>();
        o.AddComponent<SafaArea>();
    }
    EXPECT_EQ(rect->anchorMin(), Vector2(0.05f, 0.05f));
    EXPECT_EQ(rect->anchorMax(), Vector2(0.95f, 0.95f));
    screen.SetSafeArea({0, 0, 1000, 2000});
    Frames(2);
    EXPECT_EQ(rect->anchorMin(), Vector2(0.05f, 0.05f)) << "later changes are not followed";
}

// The fade fields run from 0 to 255 while colours run from 0 to 1, so 51 means 0.2 and 204 means
// 0.8. Game time is paused throughout, so finishing after 50 frames, one second, proves that real
// time is used.
TEST_F(PresenterScene, FadeAppearanceShowsAtTheStartAlphaAndFadesOnRealTime) {
    SceneObject& o = Object("fade");
    Image* image;
    FadeAppearance* fade;
    {
        Engine::LifecycleHold hold(engine);
        image = &o.AddComponent<Image>();
        image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
        image->SetEnabled(false);
        fade = &o.AddComponent<FadeAppearance>();
        fade->_image = image;
        fade->_startFade = 51.0f;
        fade->_endFade = 204.0f;
        fade->_duration = 1.0f;
    }
    // Both the object and its image are off before the call, so Show has to switch on each of
    // them.
    o.SetActive(false);
    Pause();
    fade->Show();
    EXPECT_TRUE(o.activeSelf());
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.2f));
    Frames(50);
    EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.8f));

    // Hide switches off only the image; the object stays active.
    fade->Hide();
    EXPECT_FALSE(image->enabled());
    EXPECT_TRUE(o.activeSelf());
}

// The outline sits on the parent, so it keeps running while the main text's object is inactive. A
// text set during that time is still copied.
TEST_F(PresenterScene, TextMeshOutlineMirrorsTextAndActivityEveryFrame) {
    SceneObject& root = Object("label");
    SceneObject& mainObject = Object("main", &root);
    SceneObject& backObject = Object("back", &root);
    Text3D& main = mainObject.AddComponent<Text3D>();
    Text3D& back = backObject.AddComponent<Text3D>();
    {
        Engine::LifecycleHold hold(engine);
        TextMeshOutline& outline = root.AddComponent<TextMeshOutline>();
        outline._mainText = &main;
        outline._backText = &back;
    }
    main.SetText("12");
    Frames(1);
    EXPECT_EQ(back.text(), "12");
    mainObject.SetActive(false);
    main.SetText("13");
    Frames(1);
    EXPECT_FALSE(backObject.activeSelf());
    EXPECT_EQ(back.text(), "13");
    mainObject.SetActive(true);
    Frames(1);
    EXPECT_TRUE(backObject.activeSelf());
}

// The sign takes over the camera's direction and does not turn towards the camera's position, so
// where it stands makes no difference.
TEST_F(PresenterScene, BillboardFacesAlongTheCameraViewAfterEveryoneMoved) {
    SceneObject& camera = Object("camera");
    camera.transform().SetEulerAngles({30, 45, 0});
    SceneObject& sign = Object("sign");
    sign.transform().SetPosition({5, 0, 5});
    {
        Engine::LifecycleHold hold(engine);
        sign.AddComponent<Billboard>()._camera = &camera;
    }
    Frames(1);
    EXPECT_EQ(sign.transform().forward(), camera.transform().forward());
    // A turn of -90 degrees points forward along negative x, the direction the sign must still
    // have after the camera is gone.
    camera.transform().SetEulerAngles({0, -90, 0});
    Frames(1);
    EXPECT_EQ(sign.transform().forward(), camera.transform().forward());
    camera.Destroy();
    Frames(2);  // no camera left: the sign keeps its rotation
    EXPECT_EQ(sign.transform().forward(), Vector3(-1, 0, 0));
}

// At 90 degrees per second, 50 frames give 90 degrees on real time whatever the scale, and 90 *
// scale on game time, so 45 at half speed.
TEST_F(PresenterScene, RotatorSpinsOnRealTimeOrOnGameTime) {
    const struct {
        bool realtime;
        float timeScale;
        float degreesAfterOneSecond;
    } cases[] = {{true, 0.0f, 90}, {false, 0.0f, 0}, {true, 0.5f, 90}, {false, 0.5f, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "realtime " << c.realtime << ", scale " << c.timeScale);
        SceneObject& o = Object("spinner");
        o.transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));  // local axis != world
        {
            Engine::LifecycleHold hold(engine);
            Rotator& rotator = o.AddComponent<Rotator>();
            rotator._axis = Vector3::up();
            rotator._rotationSpeed = 90.0f;
            rotator._isRealtime = c.realtime;
        }
        // The engine is shared by all passes, so the scale left by the previous case has to be
        // replaced before frames run.
        engine.time().SetTimeScale(c.timeScale);
        Frames(50);
        // The spin is multiplied on the right, which turns about the object's own axis. Swapping
        // the factors would describe a turn about the world axis.
        const Quaternion expected =
            Quaternion::Euler(90, 0, 0) * Quaternion::AngleAxis(c.degreesAfterOneSecond, {0, 1, 0});
        EXPECT_LT(Quaternion::Angle(o.transform().localRotation(), expected), 0.05f);
        o.Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace ma
