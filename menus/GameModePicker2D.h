#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class GameMode;
class GameModePresenter;
class GameModeStarter;

// The list mode menu: one button per mode, in catalogue order. Choosing another mode than the
// picked one stores it and opens the menu again; choosing the picked one raises
// CurrentGameModePicked.
class GameModePicker2D : public Component {
public:
    ConfiguredEvent<> CurrentGameModePicked;

    // At most one per mode.
    std::vector<Ref<GameModePresenter>> _gameModePresenters;
    Ref<GameModeStarter> _gameModeStarter;

    void OnFirstFrame() override;

private:
    void OnGameModePicked(const GameMode& mode);
};

}  // namespace ma
