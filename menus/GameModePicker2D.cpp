/*
 * Fills the buttons with modes by index and tells a change of mode from a repeat of the current
 * one. The current pick is read from the collection at each press, so nothing is remembered here.
 */
#include "menus/GameModePicker2D.h"

#include "menus/GameModePresenter.h"
#include "progression/GameModeStarter.h"
#include "progression/GameModesCollection.h"

namespace ma {

void GameModePicker2D::OnFirstFrame() {
    const GameModeStarter* starter = _gameModeStarter.get();
    const GameModesCollection* collection = starter ? starter->GameModesCollection() : nullptr;
    if (!collection) return;
    const std::vector<GameMode>& modes = collection->GameModes();
    // With 3 buttons and 5 modes, the first 3 modes can be chosen; surplus buttons get neither a
    // mode nor a listener.
    for (std::size_t i = 0; i < _gameModePresenters.size() && i < modes.size(); ++i) {
        GameModePresenter* button = _gameModePresenters[i].get();
        if (!button) continue;
        button->Init(modes[i]);
        button->Picked.AddListener<&GameModePicker2D::OnGameModePicked>(*this);
    }
}

void GameModePicker2D::OnGameModePicked(const GameMode& mode) {
    GameModeStarter* starter = _gameModeStarter.get();
    GameModesCollection* collection = starter ? starter->GameModesCollection() : nullptr;
    if (!collection) return;
    // Compared by address, so an equal copy of the picked mode would count as another mode.
    if (&mode != &collection->PickedGameMode()) {
        starter->LoadGameMode(mode);
    } else {
        CurrentGameModePicked.Invoke();
    }
}

}  // namespace ma
