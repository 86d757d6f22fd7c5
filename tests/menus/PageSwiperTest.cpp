#include <gtest/gtest.h>

#include "menus/PageSwiper.h"
#include "menus/PageSwiper3D.h"
#include "platform/Event.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/Finger.h"
#include "support/Printers.h"
#include "support/RecordingServices.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

// The menu as the game builds it, swiped by a finger on the engine's pointer.
class SwiperTest : public PublisherServicesTest {
protected:
    void Visit(SkinPickerForm form) {
        content.menu.skinPicker.form = form;
        AcceptPrivacyPolicy(engine);
        menu = BuildMenu(engine, content);
        if (PageSwiper* flat = menu.flatSkins.swiper) {
            flat->PageChanged.AddListener([this] { ++changes; }, &scope);
        }
        if (PageSwiper3D* stage = menu.skinStage.swiper) {
            stage->PageChanged.AddListener([this] { ++changes; }, &scope);
        }
        engine.Frames(1);
    }
    // Longer than a glide.
    void Settle() { engine.Seconds(0.6f); }

    GameContent content = LoadShippedContent(engine);
    BuiltMenu menu;
    ListenerScope scope;
    int changes = 0;
};

// The flat pages: 600 canvas units (and pixels) wide, the current one centred 150 above the
// screen's centre, clear of the buttons below.
class FlatSwiperTest : public SwiperTest {
protected:
    FlatSwiperTest() {
        Visit(SkinPickerForm::Flat);
        swiper = menu.flatSkins.swiper;
        strip = swiper->object().GetComponent<RectTransform>();
    }
    float StripX() const { return strip->anchoredPosition().x; }

    static constexpr float kWidth = 600.0f;
    // On the current page, right and left of its middle.
    static constexpr Vector2 kRight{780.0f, 1300.0f};
    static constexpr Vector2 kLeft{300.0f, 1300.0f};
    PageSwiper* swiper = nullptr;
    RectTransform* strip = nullptr;
};

TEST_F(FlatSwiperTest, AReleasedDragGlidesToThePageItReached) {
    EXPECT_EQ(swiper->pageWidth(), kWidth);
    EXPECT_EQ(swiper->TotalPages, 6);
    struct Row {
        // Page widths the finger moved left (negative: right).
        float pages;
        int landsOn;
    };
    const Row rows[] = {
        {0.19f, 1},  // short of the threshold: back to the same page
        {0.2f, 2},   // {1.3f, 4}: the whole page dragged plus one
        {1.3f, 4},  {-0.5f, 3}, {2.4f, 6}, {0.5f, 6},  // nothing after the last page
        {-9.0f, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pages);
        const Vector2 from = row.pages > 0 ? kRight : kLeft;
        Swipe(engine, from, from - Vector2(row.pages * kWidth, 0));
        EXPECT_EQ(swiper->CurrentPage(), row.landsOn);
        const int before = changes;
        Settle();
        // Raised when the glide ends, also when it went back to the same page.
        EXPECT_EQ(changes, before + 1);
        EXPECT_EQ(strip->anchoredPosition(), Vector2(-kWidth * (row.landsOn - 1), 150));
    }
}

TEST_F(FlatSwiperTest, TheStripFollowsTheFingerThenGlidesEasedOnGameTime) {
    engine.input().Press(kRight);
    engine.Frames(1);
    engine.input().MovePointer(kRight - Vector2(150, 0));
    engine.Frames(1);
    EXPECT_EQ(StripX(), -150.0f);
    engine.input().Release();
    engine.Frames(1);
    // A quarter page: on to page 2, from where the finger left the strip, eased in and out.
    EXPECT_EQ(swiper->CurrentPage(), 2);
    const auto eased = [](float t) { return t * t * (3 - 2 * t); };
    engine.Frames(11);
    EXPECT_NEAR(StripX(), -150.0f - 450.0f * eased(12 * 0.02f / 0.5f), 0.01f);

    engine.time().SetTimeScale(0.0f);
    const float stopped = StripX();
    engine.Seconds(1.0f);
    EXPECT_EQ(StripX(), stopped);
    EXPECT_EQ(changes, 0);
    engine.time().SetTimeScale(1.0f);
    Settle();
    EXPECT_EQ(StripX(), -kWidth);
    EXPECT_EQ(changes, 1);
}

TEST_F(FlatSwiperTest, AJumpMovesOnFromWhereTheStripRestsAndIgnoresMissingPages) {
    swiper->ChangeCurrentPage(0);
    swiper->ChangeCurrentPage(7);
    EXPECT_EQ(swiper->CurrentPage(), 1);
    EXPECT_EQ(StripX(), 0.0f);
    swiper->ChangeCurrentPage(2);
    EXPECT_EQ(StripX(), -kWidth);
    swiper->ChangeCurrentPage(3);
    EXPECT_EQ(swiper->CurrentPage(), 3);
    EXPECT_EQ(StripX(), -kWidth - 2 * kWidth);
    Settle();
    EXPECT_EQ(changes, 0);
}

// The 3D stage: the first page faces the menu camera at the world origin.
class StageSwiperTest : public SwiperTest {
protected:
    void Visit() {
        SwiperTest::Visit(SkinPickerForm::Stage3D);
        swiper = menu.skinStage.swiper;
    }
    float StripX() const { return swiper->transform().position().x; }

    // Beside the first model, on the stage's backdrop; and on the first model, halfway up.
    static constexpr Vector2 kBackdrop{1000.0f, 960.0f};
    static constexpr Vector2 kModel{540.0f, 1070.0f};
    PageSwiper3D* swiper = nullptr;
};

TEST_F(StageSwiperTest, WithThePlainSettingsAPageTakesAHundredPixels) {
    content.menu.skinPicker.stagePageWidth = 50.0f;
    content.menu.skinPicker.sensivity = 0.1f;
    Visit();
    engine.input().Press(kBackdrop);
    engine.Frames(1);
    engine.input().MovePointer(kBackdrop - Vector2(99, 0));
    engine.Frames(1);
    EXPECT_NEAR(StripX(), -9.9f, 1e-4f);
    engine.input().Release();
    engine.Frames(1);
    Settle();
    EXPECT_EQ(swiper->CurrentPage(), 1);
    EXPECT_EQ(StripX(), 0.0f);
    EXPECT_EQ(changes, 1);

    Swipe(engine, kBackdrop, kBackdrop - Vector2(100, 0));
    Settle();
    EXPECT_EQ(swiper->CurrentPage(), 2);
    EXPECT_EQ(swiper->transform().position(), Vector3(-50, 0, 0));
    EXPECT_EQ(changes, 2);
}

TEST_F(StageSwiperTest, ADragFromAModelMovesTheStageButATapStaysTheModels) {
    Visit();
    Tap(engine, kModel);
    Settle();
    EXPECT_EQ(changes, 0);
    Swipe(engine, kModel, kModel - Vector2(150, 0));
    Settle();
    EXPECT_EQ(swiper->CurrentPage(), 2);
    EXPECT_EQ(changes, 1);
}

TEST_F(StageSwiperTest, TheArrowsShowOnlyWhereThereIsAPage) {
    Visit();
    Image* previous = menu.skinStage.previous->object().GetComponent<Image>();
    Image* next = menu.skinStage.next->object().GetComponent<Image>();
    struct Row {
        int page;
        bool previousShown;
        bool nextShown;
    };
    for (const Row& row : {Row{1, false, true}, Row{3, true, true}, Row{6, true, false}}) {
        SCOPED_TRACE(row.page);
        swiper->ChangeCurrentPage(row.page, false);
        EXPECT_EQ(previous->enabled(), row.previousShown);
        EXPECT_EQ(next->enabled(), row.nextShown);
        EXPECT_EQ(StripX(), -5.0f * (row.page - 1));
    }
    Settle();
    EXPECT_EQ(changes, 0);  // jumps raise nothing

    // At the last page "next" goes nowhere; "previous" glides back one page.
    menu.skinStage.next->Click();
    Settle();
    EXPECT_EQ(changes, 0);
    menu.skinStage.previous->Click();
    EXPECT_EQ(swiper->CurrentPage(), 5);
    Settle();
    EXPECT_EQ(StripX(), -20.0f);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace ma::test
