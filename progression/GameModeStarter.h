#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class GameMode;
class GameModesCollection;
class SceneLoader;

// Starts play in the picked mode's next location, or switches the picked mode. The menu's play
// control calls StartGameplay; the mode menu calls OnGameModePicked or LoadGameMode.
class GameModeStarter : public Component {
public:
    Ref<SceneLoader> _sceneLoader;
    ma::GameModesCollection* _gameModesCollection = nullptr;

    // Loads the next location of the picked mode (the tutorial's while it is not completed).
    void StartGameplay();
    // Stores the mode as the picked one.
    void OnGameModePicked(const GameMode& mode);
    // Stores the mode as the picked one and loads the menu again, which opens with it.
    void LoadGameMode(const GameMode& mode);

    ma::GameModesCollection* GameModesCollection() const { return _gameModesCollection; }
};

}  // namespace ma
