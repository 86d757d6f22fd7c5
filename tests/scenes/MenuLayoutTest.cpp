/*
 * Builds the menu once for each form of the skin picker, runs a frame and collects a named screen
 * rectangle for each checked control. UI controls give theirs through their RectTransform, while
 * the 3D stage's model is projected through the menu's camera. All rectangles then share one pixel
 * space, so each can be tested against the screen and against the others. A last check keeps four
 * main buttons wide enough to press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundations/UIPanel.h"
#include "menus/FPS_counter.h"
#include "menus/PageSwiper.h"
#include "platform/Camera.h"
#include "platform/Rect.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "progression/BalancePresenter.h"
#include "progression/MonsterModelView3D.h"
#include "progression/RankView.h"
#include "scenes/MenuScene.h"
#include "support/RecordingServices.h"
#include "support/TestContent.h"

// The menu's controls as the game lays them out on the phone's screen, in both skin pickers:
// each on the screen, none over another or over the skins. The windows that open over the menu
// (the coins earned while away, the privacy window) are left out.
namespace ma::test {
namespace {

// The local rect is measured from the pivot, so adding the pivot's screen position moves it into
// screen pixels. Width and height go over as they are, with no scale applied. The object must have
// a RectTransform.
Rect OnScreen(const SceneObject& object) {
    const RectTransform& rect = *object.GetComponent<RectTransform>();
    const Rect local = rect.rect();
    const Vector2 pivot = rect.pivotOnScreen();
    return {pivot.x + local.x, pivot.y + local.y, local.width, local.height};
}

// Grows a box from the first part, so the list must not be empty. Parts from (0, 0) to (10, 10)
// and from (20, 5) to (30, 15) give one from (0, 0) to (30, 15).
Rect Around(const std::vector<Rect>& parts) {
    Vector2 min = parts.front().min();
    Vector2 max = parts.front().max();
    for (const Rect& part : parts) {
        min = {std::min(min.x, part.xMin()), std::min(min.y, part.yMin())};
        max = {std::max(max.x, part.xMax()), std::max(max.y, part.yMax())};
    }
    return Rect::MinMax(min, max);
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with x from 0
// to 10 and from 10 to 20, 10 < 10 fails.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

class MenuLayoutTest : public PublisherServicesTest {
protected:
    GameContent content = LoadShippedContent(engine);
};

TEST_F(MenuLayoutTest, EveryControlHasItsOwnPlaceOnTheScreen) {
    // The model of the 3D stage's page, as high and as wide as the sphere that takes its taps.
    const auto stageModel = [](const BuiltMenu& menu) {
        // The page's position is the middle of the model's foot, so the box reaches 1.2 to either
        // side and 2.4 up from it.
        const Vector3 foot = menu.skinStage.pages.front()->transform().position();
        const Camera& camera = *menu.camera;
        const Vector3 low = camera.WorldToScreenPoint(foot + Vector3{-1.2f, 0.0f, 0.0f});
        const Vector3 high = camera.WorldToScreenPoint(foot + Vector3{1.2f, 2.4f, 0.0f});
        return Rect::MinMax({low.x, low.y}, {high.x, high.y});
    };
    for (const SkinPickerForm form : {SkinPickerForm::Flat, SkinPickerForm::Stage3D}) {
        SCOPED_TRACE(form == SkinPickerForm::Flat ? "flat" : "3d");
        // BuildMenu gets the form through the content, so it has to be set before the build.
        content.menu.skinPicker.form = form;
        const BuiltMenu menu = BuildMenu(engine, content);
        engine.Frames(1);
        const RankView& rank = *menu.rank.view;
        // The five rank parts are joined into one place: they may touch each other, but the gaps
        // between them count as taken.
        std::vector<std::pair<std::string, Rect>> places = {
            {"rank",
             Around({OnScreen(rank._rankIcon->object()), OnScreen(rank._rankProgress->object()),
                     OnScreen(rank._leftStar->object()), OnScreen(rank._middleStar->object()),
                     OnScreen(rank._rightStar->object())})},
            {"skins",
             menu.flatSkins.swiper ? OnScreen(menu.flatSkins.swiper->object()) : stageModel(menu)},
            {"skin bonus", OnScreen(menu.ads.skinOffer.watch->object())},
            {"bigger start", OnScreen(menu.ads.sizeUp.press->object())},
            {"play", OnScreen(menu.start->object())},
        };
        for (const BuiltUpgradeButton& upgrade : menu.shop.buttons) {
            places.emplace_back(upgrade.button->object().name(),
                                OnScreen(upgrade.button->object()));
        }
        places.emplace_back("coins", OnScreen(menu.shop.balance->object()));
        places.emplace_back("vibration", OnScreen(menu.settings.vibration.button->object()));
        places.emplace_back("frame counter", OnScreen(menu.settings.frameCounter->object()));
        // The arrows are null when the form has none, and then add no place.
        if (menu.skinStage.previous) {
            places.emplace_back("previous", OnScreen(menu.skinStage.previous->object()));
            places.emplace_back("next", OnScreen(menu.skinStage.next->object()));
        }
        const Rect screen{0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight};
        for (std::size_t i = 0; i < places.size(); ++i) {
            const auto& [name, place] = places[i];
            // Two opposite corners are enough, as the rectangles are not turned.
            EXPECT_TRUE(screen.Contains(place.min()) && screen.Contains(place.max())) << name;
            // Starting at i + 1 compares each pair once and no place with itself: four places
            // would take 3 + 2 + 1 checks.
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                EXPECT_FALSE(Overlap(place, places[j].second)) << name << ", " << places[j].first;
            }
        }
        // Buttons, not dots: a thumb finds them.
        for (const Button* button : {menu.start, menu.ads.skinOffer.watch, menu.ads.sizeUp.press,
                                     menu.progress.income.collect}) {
            EXPECT_GE(OnScreen(button->object()).width, 300.0f) << button->object().name();
        }
    }
}

}  // namespace
}  // namespace ma::test
