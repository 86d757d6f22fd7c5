/*
 * Drives the mode menu through screen taps and checks what the player sees against what is stored.
 * The fixture prepares an engine and the shipped content, and each test opens the menu itself, so
 * it can change the content first. A tap passes through the input of the engine to a button, and
 * the tests then read the button texts, the stored index and the active scene. Preferences and
 * content outlive a menu, which is how a choice reaches the next one opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/CustomButton.h"
#include "menus/GameModePicker.h"
#include "menus/GameModePicker2D.h"
#include "menus/GameModePresenter.h"
#include "menus/GameModeView.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/GameModesCollection.h"
#include "scenes/MenuScene.h"
#include "scenes/ScreenPress.h"
#include "support/TestContent.h"
#include "support/TestEngine.h"

namespace ma::test {
namespace {

// The shipped menu of a player past the tutorial: the modes Arena, Classic and Destruction,
// Classic picked by default.
class ModeMenuTest : public ::testing::Test {
protected:
    ModeMenuTest() {
        AcceptPrivacyPolicy(engine);
        // One completed location finishes the tutorial. This has to happen before a menu is built,
        // since the modes stay hidden otherwise.
        content.modes.collection->Tutorial().LocationComplete();
    }
    void Open() {
        // Replaces the whole set of handles, so buttons taken from an earlier menu must not be
        // used after a new Open.
        menu = BuildMenu(engine, content);
        engine.Frames(1);
    }
    static std::string Name(const BuiltModeButton& button) {
        // Reads the name from the text on the view, so it proves what is displayed, not just which
        // mode the button holds.
        return button.presenter->_gameModeView->_name->text();
    }
    static bool Shown(const BuiltModeButton& button) {
        // Looks at the parents as well, because a button can be active itself while something
        // above it is folded away.
        return button.button->object().activeInHierarchy();
    }
    bool Tap(const BuiltModeButton& button) {
        return TapOnScreen(engine, button.button->object(), kFrame);
    }
    int StoredIndex() {
        // The default of -1 is not a valid index, so it tells "never stored" apart from Arena,
        // which is 0.
        return engine.preferences().GetInt(GameModesCollection::PICKED_GAMEMODE_INDEX, -1);
    }

    TestEngine engine;
    // Needs the engine, so it must stay declared after it.
    GameContent content = LoadShippedContent(engine);
    BuiltMenu menu;
};

TEST_F(ModeMenuTest, TheDropDownUnfoldsTheOtherModesAndAChoiceIsStoredWithoutLeaving) {
    Open();
    ASSERT_NE(menu.modes.dropDown, nullptr);
    // Three modes give two buttons here, as the picked one has a button of its own.
    ASSERT_EQ(menu.modes.buttons.size(), 2u);
    EXPECT_EQ(Name(menu.modes.picked), "CLASSIC");
    EXPECT_EQ(menu.modes.picked.presenter->_gameModeView->_description->text(),
              "BE THE BIGGEST WHEN THE TIME IS UP");
    EXPECT_EQ(menu.modes.picked.button->ButtonImage()->sprite().name, "classic button");
    EXPECT_EQ(Name(menu.modes.buttons[0]), "ARENA");
    EXPECT_EQ(Name(menu.modes.buttons[1]), "DESTRUCTION");
    EXPECT_FALSE(Shown(menu.modes.buttons[0]));

    // The picked button unfolds and folds.
    ASSERT_TRUE(Tap(menu.modes.picked));
    EXPECT_TRUE(menu.modes.dropDown->IsAllModesVisible());
    EXPECT_TRUE(Shown(menu.modes.buttons[0]) && Shown(menu.modes.buttons[1]));
    ASSERT_TRUE(Tap(menu.modes.picked));
    EXPECT_FALSE(Shown(menu.modes.buttons[0]) || Shown(menu.modes.buttons[1]));

    // Destruction chosen: stored, on the picked button, the others below in catalogue order,
    // folded, and the menu stays.
    Scene& scene = engine.activeScene();
    ASSERT_TRUE(Tap(menu.modes.picked));
    ASSERT_TRUE(Tap(menu.modes.buttons[1]));
    // The stored number is the place in the catalogue, not in the drop-down: Destruction is the
    // second button below but index 2 after Arena 0 and Classic 1.
    EXPECT_EQ(StoredIndex(), 2);
    EXPECT_EQ(&content.modes.collection->PickedGameMode(),
              &content.modes.collection->GameModes()[2]);
    EXPECT_EQ(Name(menu.modes.picked), "DESTRUCTION");
    // The same two buttons are filled anew: Classic returns to the list and takes the place
    // Destruction left.
    EXPECT_EQ(Name(menu.modes.buttons[0]), "ARENA");
    EXPECT_EQ(Name(menu.modes.buttons[1]), "CLASSIC");
    EXPECT_FALSE(menu.modes.dropDown->IsAllModesVisible());
    EXPECT_FALSE(Shown(menu.modes.buttons[0]));
    EXPECT_TRUE(engine.logged().Contains(LogLevel::Info, "Clicked on Destruction"));
    // A few frames leave time for a scene change to show, which must not happen in this layout.
    engine.Frames(5);
    EXPECT_EQ(&engine.activeScene(), &scene);

    // A new menu opens with it.
    Open();
    // The name now comes from the stored choice, as this menu was built after it.
    EXPECT_EQ(Name(menu.modes.picked), "DESTRUCTION");
}

TEST_F(ModeMenuTest, AModeButtonSinksWhilePressedWithItsPressedLookUnlessItIgnoresPresses) {
    Open();
    CustomButton& button = *menu.modes.picked.button;
    const auto& rect = *button.object().GetComponent<RectTransform>();
    // Both positions are copied before the press. The rect itself is a live reference and moves
    // with the button.
    const Vector2 up = rect.anchoredPosition();
    const Vector2 centre = rect.pivotOnScreen();
    engine.input().Press(centre);
    engine.Frames(1);
    // Pressed, the button sits 12 units lower.
    EXPECT_EQ(rect.anchoredPosition(), (up - Vector2{0.0f, 12.0f}));
    EXPECT_EQ(button.ButtonImage()->sprite().name, "classic button pressed");
    engine.input().Release();
    engine.Frames(1);
    EXPECT_EQ(rect.anchoredPosition(), up);
    EXPECT_EQ(button.ButtonImage()->sprite().name, "classic button");
    // The click arrives with the release and unfolds the list, which the last check of this test
    // relies on.
    EXPECT_TRUE(menu.modes.dropDown->IsAllModesVisible()) << "the click";

    button.IgnorePress = true;
    engine.input().Press(centre);
    engine.Frames(1);
    EXPECT_EQ(rect.anchoredPosition(), up);
    EXPECT_EQ(button.ButtonImage()->sprite().name, "classic button");
    engine.input().Release();
    engine.Frames(1);
    // The list is still unfolded from the first click. A second click would have folded it, so
    // this shows that the press was ignored.
    EXPECT_TRUE(menu.modes.dropDown->IsAllModesVisible()) << "no click";
}

TEST_F(ModeMenuTest, TheListStoresAnotherModeAndOpensTheMenuAgainOrPlaysThePickedOne) {
    // Must be set before Open, because the layout is chosen while the menu is built.
    content.menu.modeMenu = ModeMenuLayout::List;
    Open();
    ASSERT_NE(menu.modes.list, nullptr);
    std::vector<std::string> names;
    for (const BuiltModeButton& button : menu.modes.buttons) names.push_back(Name(button));
    // In this layout the picked mode stays among the others, in catalogue order.
    EXPECT_EQ(names, (std::vector<std::string>{"ARENA", "CLASSIC", "DESTRUCTION"}));

    // Another: stored, and the menu opens again.
    const Scene* before = &engine.activeScene();
    ASSERT_TRUE(Tap(menu.modes.buttons[0]));
    EXPECT_EQ(StoredIndex(), 0);
    // RunUntil gives false if the scene has not changed within 2 s, and that stops the test here.
    ASSERT_TRUE(engine.RunUntil([&] { return &engine.activeScene() != before; }, 2.0f));
    EXPECT_EQ(engine.activeScene().buildIndex(), 0);

    // The picked mode: it is played, its next location chosen and remembered.
    Open();
    int current = 0;
    menu.modes.list->CurrentGameModePicked.AddListener([&] { ++current; });
    // The same button as before, but Arena is now the picked mode, so the tap plays it and does
    // not store a choice.
    ASSERT_TRUE(Tap(menu.modes.buttons[0]));
    EXPECT_EQ(current, 1);
    // With nothing played in Arena yet, the location remembered is the first in its list.
    EXPECT_EQ(engine.preferences().GetInt("Arena_last_played_location_id", -1),
              content.modes.collection->GameModes()[0].ScenesBuildIndex()[0]);
    EXPECT_TRUE(engine.logged().Contains(LogLevel::Info, "Clicked on Arena"));
}

TEST_F(ModeMenuTest, BeforeTheTutorialIsCompletedThereIsNoModeToChoose) {
    content.modes.collection->Tutorial().LocationComplete();  // back to its first location
    ASSERT_FALSE(content.modes.collection->IsTutorialCompleted());
    Open();
    // The whole block of modes is hidden, not just its buttons.
    EXPECT_FALSE(menu.modes.root->activeInHierarchy());
    EXPECT_EQ(StoredIndex(), -1) << "nothing picked, nothing stored";
}

}  // namespace
}  // namespace ma::test
