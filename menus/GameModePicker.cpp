/*
 * Keeps the mode buttons in step with the stored pick. UpdatePickedGameMode applies a pick: it
 * stores the mode in the collection and deals the rest to the unfolding buttons. The first frame
 * runs it with the stored mode, folds the list and subscribes to the buttons. From then on the
 * main button toggles the list, and any other button applies its mode and folds the list again.
 */
#include "menus/GameModePicker.h"

#include "menus/GameModePresenter.h"
#include "progression/GameModeStarter.h"
#include "progression/GameModesCollection.h"

namespace ma {

void GameModePicker::OnFirstFrame() {
    const GameModeStarter* starter = _gameModeStarter.get();
    GameModesCollection* collection = starter ? starter->GameModesCollection() : nullptr;
    if (collection) UpdatePickedGameMode(collection->PickedGameMode());
    HideOtherGameModes();
    for (const Ref<GameModePresenter>& button : _gameModePresenters) {
        if (GameModePresenter* b = button.get()) {
            b->Picked.AddListener<&GameModePicker::OnGameModePicked>(*this);
        }
    }
    if (GameModePresenter* picked = _pickedGameModePresenter.get()) {
        picked->Picked.AddListener<&GameModePicker::OnPickedGameModeClicked>(*this);
    }
}

void GameModePicker::UpdatePickedGameMode(const GameMode& mode) {
    // The address is kept and compared below, so the mode must be the collection's own element; a
    // copy would not be recognised.
    _pickedGameMode = &mode;
    if (GameModePresenter* picked = _pickedGameModePresenter.get()) picked->Init(mode);
    const GameModeStarter* starter = _gameModeStarter.get();
    GameModesCollection* collection = starter ? starter->GameModesCollection() : nullptr;
    if (!collection) return;
    collection->SetPickedGameMode(&mode);
    std::size_t button = 0;
    for (const GameMode& other : collection->GameModes()) {
        // With modes A, B, C and B picked, the buttons get A and C, because the button index moves
        // on only for modes that are dealt. Modes beyond the last button are left out.
        if (&other == &mode) continue;
        if (button >= _gameModePresenters.size()) break;
        if (GameModePresenter* b = _gameModePresenters[button].get()) b->Init(other);
        ++button;
    }
}

void GameModePicker::ShowOtherGameModes() {
    for (const Ref<GameModePresenter>& button : _gameModePresenters) {
        if (GameModePresenter* b = button.get()) b->Show();
    }
    _isAllModesVisible = true;
}

void GameModePicker::HideOtherGameModes() {
    for (const Ref<GameModePresenter>& button : _gameModePresenters) {
        if (GameModePresenter* b = button.get()) b->Hide();
    }
    _isAllModesVisible = false;
}

// The mode is ignored: this press folds or unfolds the list and leaves the pick as it is.
void GameModePicker::OnPickedGameModeClicked(const GameMode& /*mode*/) {
    if (_isAllModesVisible) {
        HideOtherGameModes();
    } else {
        ShowOtherGameModes();
    }
}

void GameModePicker::OnGameModePicked(const GameMode& mode) {
    UpdatePickedGameMode(mode);
    HideOtherGameModes();
}

}  // namespace ma
