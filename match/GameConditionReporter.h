#pragma once

#include "platform/Component.h"

namespace ma {

class GameEvent;

// Raises the five condition channels of a match. Level started goes out by itself before the
// first frame; the others are raised for whoever calls. Holds no state: nothing stops a channel
// from going out twice, or both win and lose in one match.
class GameConditionReporter : public Component {
public:
    GameEvent* _levelStarted = nullptr;
    GameEvent* _gameplayStarted = nullptr;
    GameEvent* _playerWin = nullptr;
    GameEvent* _playerLose = nullptr;
    GameEvent* _levelEnd = nullptr;

    void LevelStart();
    void GameplayStart();
    void PlayerWin();
    void PlayerLose();
    void LevelEnd();

    void OnFirstFrame() override;
};

}  // namespace ma
