#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class LevelProgressBar;
class LevelProgressView;
class MonsterLevelController;
class MonsterUI;

// Drives a monster's level displays, the ring and the number with its bar; either may be
// absent. The monster hub calls Init before the first frame and ShowProgress on every change
// of the points.
class LevelProgressPresenter : public Component {
public:
    Ref<LevelProgressBar> _levelProgressBar;
    Ref<LevelProgressView> _progressView;

    void Init(MonsterLevelController& levelController, const MonsterUI& monsterUI);
    void ShowProgress();

private:
    Ref<MonsterLevelController> _levelController;
};

}  // namespace ma
