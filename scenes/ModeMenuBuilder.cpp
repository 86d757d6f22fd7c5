/*
 * Builds the mode menu as a column of buttons under one root, with a single picker component that
 * receives the buttons' presenters and the starter. The layout chooses between a drop-down, with
 * one picked button and the others hidden under it, and a plain list. Each button is a holder
 * carrying the logic and a child carrying everything visible, so hiding the child leaves the
 * logic's object on. Fields are filled in after their components are added, which is why the
 * caller must hold back the lifecycle calls.
 */
#include "scenes/ModeMenuBuilder.h"

#include <string>

#include "foundations/UIPanel.h"
#include "menus/CustomButton.h"
#include "menus/GameModePicker.h"
#include "menus/GameModePicker2D.h"
#include "menus/GameModePresenter.h"
#include "menus/GameModeView.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/GameModeStarter.h"
#include "progression/GameModesCollection.h"
#include "scenes/GameContent.h"
#include "scenes/UiParts.h"

namespace ma {

namespace {

// Canvas units: a column of buttons along the left edge, the first at the top.
constexpr Vector2 kFirstButton{220.0f, 300.0f};
// Row n sits at y = 300 - 150 * n, so row 0 is at 300 and row 2 at 0. With buttons 130 high, 20
// units stay free between neighbours; a taller button needs a larger spacing.
constexpr float kButtonSpacing = 150.0f;
constexpr Vector2 kButtonSize{360.0f, 130.0f};
constexpr Vector2 kIconSize{90.0f, 90.0f};

// `name` only labels the scene object, and the text itself is left for others to fill through the
// returned component.
Text& AddButtonText(Scene& scene, SceneObject& button, const char* name, Vector2 position) {
    SceneObject& text = scene.CreateObject(button.name() + " " + name, &button);
    AddRect(text, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {240.0f, 50.0f});
    return text.AddComponent<Text>();
}

BuiltModeButton BuildModeButton(Scene& scene, SceneObject& parent, const std::string& name, int row,
                                bool showOnStart, bool withDescription) {
    // The holder stays on and shows or hides the button in it.
    SceneObject& holder = scene.CreateObject(name, &parent);
    AddRect(holder, {0.0f, 0.5f}, {0.5f, 0.5f},
            {kFirstButton.x, kFirstButton.y - kButtonSpacing * static_cast<float>(row)},
            kButtonSize);
    SceneObject& object = scene.CreateObject(name + " button", &holder);
    AddFullRect(object);
    object.AddComponent<Image>();
    BuiltModeButton built;
    built.button = &object.AddComponent<CustomButton>();

    auto& view = object.AddComponent<GameModeView>();
    view._button = built.button;
    SceneObject& icon = scene.CreateObject(name + " icon", &object);
    AddRect(icon, {0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 0.0f}, kIconSize);
    view._icon = &AddPicture(icon, Color::white());
    view._name = &AddButtonText(scene, object, "name", {50.0f, 25.0f});
    // Without a description the view's `_description` is never assigned here, so code using it
    // must allow for that.
    if (withDescription) view._description = &AddButtonText(scene, object, "text", {50.0f, -30.0f});

    auto& panel = holder.AddComponent<UIPanel>();
    panel._otherUIElements = {&object};
    panel._showOnStart = showOnStart;
    built.presenter = &holder.AddComponent<GameModePresenter>();
    built.presenter->_uiElement = &panel;
    built.presenter->_gameModeView = &view;
    return built;
}

}  // namespace

// The pointers lead into this struct, so they hold only while it stays in place and `buttons` does
// not change. In the list layout `picked` has no presenter and is left out.
std::vector<const BuiltModeButton*> BuiltModeMenu::Buttons() const {
    std::vector<const BuiltModeButton*> all;
    if (picked.presenter) all.push_back(&picked);
    for (const BuiltModeButton& button : buttons) all.push_back(&button);
    return all;
}

ModeMenuSetup ModeMenuSetupFrom(const GameContent& content) {
    // The values follow the field order of ModeMenuSetup: modes, then layout.
    return {content.modes.collection, content.menu.modeMenu};
}

BuiltModeMenu BuildModeMenu(Scene& scene, const ModeMenuSetup& setup, SceneObject& canvas,
                            GameModeStarter& starter) {
    BuiltModeMenu built;
    SceneObject& root = scene.CreateObject("mode menu", &canvas);
    AddFullRect(root);
    built.root = &root;
    // Without a collection the count is 0: the drop-down still gets its picked button, while the
    // list gets none.
    const int modes = setup.modes ? static_cast<int>(setup.modes->GameModes().size()) : 0;
    if (setup.layout == ModeMenuLayout::DropDown) {
        built.picked = BuildModeButton(scene, root, "picked mode", 0, true, true);
        // One button fewer than there are modes, as the picked one fills row 0. Four modes give i
        // = 0 to 2 in rows 1 to 3; zero or one mode gives none.
        for (int i = 0; i + 1 < modes; ++i) {
            built.buttons.push_back(BuildModeButton(scene, root, "other mode " + std::to_string(i),
                                                    i + 1, false, false));
        }
        built.dropDown = &root.AddComponent<GameModePicker>();
        built.dropDown->_pickedGameModePresenter = built.picked.presenter;
        for (const BuiltModeButton& button : built.buttons) {
            built.dropDown->_gameModePresenters.emplace_back(button.presenter);
        }
        built.dropDown->_gameModeStarter = &starter;
    } else {
        for (int i = 0; i < modes; ++i) {
            built.buttons.push_back(
                BuildModeButton(scene, root, "mode " + std::to_string(i), i, true, true));
        }
        // Only one of `list` and `dropDown` is set, and the other stays null.
        built.list = &root.AddComponent<GameModePicker2D>();
        for (const BuiltModeButton& button : built.buttons) {
            built.list->_gameModePresenters.emplace_back(button.presenter);
        }
        built.list->_gameModeStarter = &starter;
    }
    // The tutorial is not one of the modes to choose from, and it is played until completed.
    root.SetActive(setup.modes && setup.modes->IsTutorialCompleted());
    return built;
}

}  // namespace ma
