#pragma once

#include <vector>

#include "scenes/MenuContent.h"

namespace ma {

class CustomButton;
class GameModePicker;
class GameModePicker2D;
class GameModePresenter;
class GameModeStarter;
class GameModesCollection;
class Scene;
class SceneObject;
struct GameContent;

// Everything BuildModeMenu reads.
struct ModeMenuSetup {
    GameModesCollection* modes = nullptr;
    ModeMenuLayout layout = ModeMenuLayout::DropDown;
};

ModeMenuSetup ModeMenuSetupFrom(const GameContent& content);

// One mode button: its logic, and the sinking button that clicks it.
struct BuiltModeButton {
    GameModePresenter* presenter = nullptr;
    CustomButton* button = nullptr;
};

// The mode menu in the layout content names: the drop-down (`picked` and the unfolding
// `buttons`, one per other mode) or the list (`buttons`, one per mode). Until the tutorial is
// completed there is no mode to choose (the tutorial is played first), and the menu stays off.
struct BuiltModeMenu {
    SceneObject* root = nullptr;
    GameModePicker* dropDown = nullptr;
    GameModePicker2D* list = nullptr;
    BuiltModeButton picked;
    std::vector<BuiltModeButton> buttons;

    // Every button built, the picked one first.
    std::vector<const BuiltModeButton*> Buttons() const;
};

// Call inside an Engine::LifecycleHold; the pickers switch modes through `starter`. WireMenu
// binds the buttons.
BuiltModeMenu BuildModeMenu(Scene& scene, const ModeMenuSetup& setup, SceneObject& canvas,
                            GameModeStarter& starter);

}  // namespace ma
