#include "menus/GameModePresenter.h"

#include "foundations/UIElement.h"
#include "menus/GameModeView.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "progression/GameMode.h"

namespace ma {

void GameModePresenter::Init(const GameMode& gameMode) {
    _currentGameMode = &gameMode;
    if (GameModeView* view = _gameModeView.get()) view->Print(gameMode);
}

void GameModePresenter::OnClicked() {
    // A button that was never given a mode has nothing to tell.
    if (!_currentGameMode) return;
    // The clicked mode: a listener may give this button another one (the drop-down does).
    const GameMode& clicked = *_currentGameMode;
    Picked.Invoke(clicked);
    engine().log().Info("Clicked on " + clicked.Name());
}

void GameModePresenter::Show() {
    if (UIElement* element = _uiElement.get()) element->Show();
}

void GameModePresenter::Hide() {
    if (UIElement* element = _uiElement.get()) element->Hide();
}

}  // namespace ma
