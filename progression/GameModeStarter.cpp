/*
 * Links the mode collection, which stores the choice and names the next location, with the loader
 * that opens a scene by its build index.
 */
#include "progression/GameModeStarter.h"

#include "match/SceneLoader.h"
#include "progression/GameModesCollection.h"

namespace ma {

namespace {
constexpr int kMenuBuildIndex = 0;
}  // namespace

void GameModeStarter::StartGameplay() {
    if (!_gameModesCollection) return;
    // This call also stores the location as the mode's last played one, before the load is
    // requested.
    const int buildIndex = _gameModesCollection->PickedGameMode().GetSceneBuildIndex();
    if (SceneLoader* loader = _sceneLoader.get()) loader->LoadScene(buildIndex);
}

void GameModeStarter::OnGameModePicked(const GameMode& mode) {
    if (_gameModesCollection) _gameModesCollection->SetPickedGameMode(&mode);
}

void GameModeStarter::LoadGameMode(const GameMode& mode) {
    // The choice is stored before the menu is reloaded, so the new menu finds it.
    OnGameModePicked(mode);
    if (SceneLoader* loader = _sceneLoader.get()) loader->LoadScene(kMenuBuildIndex);
}

}  // namespace ma
