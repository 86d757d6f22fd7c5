#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class GameMode;
class GameModePresenter;
class GameModeStarter;

// The drop-down mode menu: one button shows the picked mode; pressed, it unfolds buttons for
// the other modes, and choosing one of them makes it the picked mode (stored at once) without
// leaving the menu; the next start of play uses it. It starts folded.
class GameModePicker : public Component {
public:
    // The unfolding buttons, at least one per mode other than the picked one.
    std::vector<Ref<GameModePresenter>> _gameModePresenters;
    Ref<GameModePresenter> _pickedGameModePresenter;
    Ref<GameModeStarter> _gameModeStarter;

    void ShowOtherGameModes();
    void HideOtherGameModes();

    const GameMode* PickedGameMode() const { return _pickedGameMode; }
    bool IsAllModesVisible() const { return _isAllModesVisible; }

    void OnFirstFrame() override;

private:
    void UpdatePickedGameMode(const GameMode& mode);
    void OnPickedGameModeClicked(const GameMode& mode);
    void OnGameModePicked(const GameMode& mode);

    const GameMode* _pickedGameMode = nullptr;
    bool _isAllModesVisible = false;
};

}  // namespace ma
