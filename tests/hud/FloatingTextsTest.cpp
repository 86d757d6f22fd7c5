/*
 * Checks how bite amounts turn into floating texts: wording, scale, colour, flight and the order
 * in which the texts are reused. The fixture builds a presenter with six texts and gathers them in
 * the order they are found, which the tests take as the order of the pool. A print sets a text up
 * at once, but its flight advances as Frames steps the engine, so exact frame counts decide which
 * texts are still playing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/CollectedPointsPresenter.h"
#include "hud/FloatingText.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/render/Text3D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEngine.h"
#include "scenes/HudBuilder.h"
#include "scenes/HudContent.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma::test {
namespace {

constexpr Vector3 kStart{0, 1, 0};
constexpr Vector3 kEnd{0, 3, 0};
constexpr Vector3 kMinScale{1, 1, 1};
constexpr Vector3 kMaxScale{3, 3, 3};
constexpr Vector3 kEndScale{0, 0, 0};
constexpr float kDuration = 1.0f;  // 50 frames
constexpr Color kLow = Color::white();
constexpr Color kHigh = Color::red();

struct PooledText {
    SceneObject* object = nullptr;
    Text3D* mesh = nullptr;
    FloatingText* floating = nullptr;
};

// The bite texts as the HUD builder makes them: a presenter with six floating texts under it.
class FloatingTextsTest : public ::testing::Test {
protected:
    FloatingTextsTest() {
        BiteTextSettings settings;
        settings.texts = 6;
        settings.prefix = "+";
        settings.postfix = " pts";
        settings.from = kStart;
        settings.to = kEnd;
        settings.minScale = kMinScale;
        settings.maxScale = kMaxScale;
        settings.endScale = kEndScale;
        settings.seconds = kDuration;
        settings.gradient.SetKeys({{kLow, 0.0f}, {kHigh, 1.0f}});
        Engine::LifecycleHold hold(engine);
        presenter = &BuildBiteTexts(scene, scene.CreateObject("monster"), settings);
        for (FloatingText* floating :
             presenter->object().GetComponentsInChildren<FloatingText>(true)) {
            texts.push_back(
                {&floating->object(), floating->object().GetComponent<Text3D>(), floating});
        }
    }

    void Frames(int count) { engine.Frames(count); }

    // Declared before log and scene, which are references taken from it and initialised in this
    // order.
    TestEngine engine;
    CapturingLogSink& log = engine.logged();
    Scene& scene = engine.CreateScene("arena");
    CollectedPointsPresenter* presenter = nullptr;
    std::vector<PooledText> texts;
};

TEST_F(FloatingTextsTest, AmountSetsTextScaleAndColour) {
    struct Case {
        float amount;
        const char* text;
        float share;  // of the way from the smallest, lowest-coloured text to the largest
    };
    // The share is the unrounded amount over 20, capped at 1: 4.6 gives 0.23 although its text
    // reads 5, and 35 gives 1 like 20.
    const Case cases[] = {
        {4.6f, "+5 pts", 0.23f}, {4.4f, "+4 pts", 0.22f},  {10.0f, "+10 pts", 0.5f},
        {0.0f, "+0 pts", 0.0f},  {20.0f, "+20 pts", 1.0f}, {35.0f, "+35 pts", 1.0f},
    };
    // Every text is still playing when the next bite comes, so case i lands on text i.
    for (int i = 0; i < 6; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.text);
        presenter->Print(c.amount);
        const PooledText& t = texts[static_cast<std::size_t>(i)];
        EXPECT_EQ(t.mesh->text(), c.text);
        EXPECT_EQ(t.object->transform().localScale(),
                  kMinScale + (kMaxScale - kMinScale) * c.share);
        const Color expected = Color::Lerp(kLow, kHigh, c.share);
        // White and red have the same full red channel, so only green and blue tell how far the
        // colour has moved: 1 - 0.23 = 0.77 for the first case.
        EXPECT_NEAR(t.mesh->color().g, expected.g, 1e-6f);
        EXPECT_NEAR(t.mesh->color().b, expected.b, 1e-6f);
        EXPECT_TRUE(t.floating->IsTweening());
    }
}

TEST_F(FloatingTextsTest, TextFliesToItsEndThenHidesAndTheNextPrintStartsOver) {
    const PooledText& t = texts[0];
    presenter->Print(20.0f);
    Frames(25);
    // Position on the default curve, scale linear.
    const float eased = Evaluate(engine.tweens().defaultEase, 0.5f);
    EXPECT_EQ(t.object->transform().localPosition(), kStart + (kEnd - kStart) * eased);
    // An amount of 20 starts at scale 3 and the end scale is 0, so half of the 50 frames leaves
    // 1.5.
    EXPECT_EQ(t.object->transform().localScale(), (kMaxScale + kEndScale) * 0.5f);
    Frames(24);
    EXPECT_TRUE(t.floating->IsTweening());
    EXPECT_TRUE(t.object->activeSelf());
    Frames(1);
    EXPECT_FALSE(t.floating->IsTweening());
    EXPECT_FALSE(t.object->activeSelf());
    EXPECT_EQ(t.object->transform().localPosition(), kEnd);

    // Called on the text itself, past the presenter, so no prefix or postfix is added and the
    // scale and colour stay as the bite of 20 set them.
    t.floating->Print(7);
    EXPECT_TRUE(t.object->activeSelf());
    EXPECT_EQ(t.mesh->text(), "7");
    EXPECT_EQ(t.object->transform().localPosition(), kStart);
    EXPECT_EQ(t.object->transform().localScale(), kMaxScale) << "the scale set by the last bite";
    EXPECT_EQ(t.mesh->color(), kHigh);
}

TEST_F(FloatingTextsTest, WhenAllArePlayingTheLastTriedRestartsAndTheQueueKeepsEveryText) {
    for (int i = 0; i < 6; ++i) presenter->Print(1.0f);
    Frames(1);
    // Height one frame into a flight. The restarted text must match it after its own first frame,
    // which it would not if the old flight still moved it.
    const float firstFrameY = texts[0].object->transform().localPosition().y;
    Frames(9);

    presenter->Print(9.0f);  // tries texts 0..4, all playing: text 4 restarts
    EXPECT_EQ(texts[4].mesh->text(), "+9 pts");
    EXPECT_EQ(texts[3].mesh->text(), "+1 pts");
    EXPECT_EQ(texts[5].mesh->text(), "+1 pts");
    Frames(1);
    EXPECT_FLOAT_EQ(texts[4].object->transform().localPosition().y, firstFrameY)
        << "the restart runs from the start position alone";

    // After this the first six have had 51 frames, past their 50, and the restarted one 41; the
    // ten below bring it to 51.
    Frames(40);  // the first six have ended, the restarted one has not
    EXPECT_FALSE(texts[0].floating->IsTweening());
    EXPECT_TRUE(texts[4].floating->IsTweening());
    EXPECT_TRUE(texts[4].object->activeSelf());
    Frames(10);
    EXPECT_FALSE(texts[4].floating->IsTweening());

    // Queue order now 5, 0, 1, 2, 3, 4: six bites reach six different texts in that order.
    const int expectedOrder[] = {5, 0, 1, 2, 3, 4};
    // Each bite has its own number, so a text reused out of turn would show: text 5 gets 100, text
    // 0 gets 101, and text 4 gets 105.
    for (int i = 0; i < 6; ++i) {
        presenter->Print(static_cast<float>(100 + i));
        const PooledText& t = texts[static_cast<std::size_t>(expectedOrder[i])];
        EXPECT_EQ(t.mesh->text(), "+" + std::to_string(100 + i) + " pts") << "bite " << i;
    }
}

TEST_F(FloatingTextsTest, PresenterWithoutTextsLogsAnErrorOnEveryPrint) {
    SceneObject& bare = scene.CreateObject("bare popups");
    auto& empty = bare.AddComponent<CollectedPointsPresenter>();
    empty.Print(3.0f);
    empty.Print(4.0f);
    const CapturingLogSink::Entry expected{LogLevel::Error,
                                           "bare popups hasn't got any FloatingText"};
    // Compares the whole log, so each print must add its own entry and building the fixture must
    // have logged nothing.
    EXPECT_EQ(log.entries(), (std::vector<CapturingLogSink::Entry>{expected, expected}));
}

}  // namespace
}  // namespace ma::test
