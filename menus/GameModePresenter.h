#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class GameMode;
class GameModeView;
class UIElement;

// One mode button of the mode menu: it draws its mode and tells which mode was chosen.
class GameModePresenter : public Component {
public:
    // The button's mode, on its click.
    CodeEvent<const GameMode&> Picked;

    // Shown and hidden for this button.
    Ref<UIElement> _uiElement;
    Ref<GameModeView> _gameModeView;

    void Init(const GameMode& gameMode);
    // The button's click: raises Picked, then logs "Clicked on <name>".
    void OnClicked();
    void Show();
    void Hide();

    const GameMode* CurrentGameMode() const { return _currentGameMode; }

private:
    const GameMode* _currentGameMode = nullptr;
};

}  // namespace ma
