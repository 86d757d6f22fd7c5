/*
 * Passes one monster's level progress to two optional displays, the ring and the view. Init tints
 * the ring, stores the controller and draws the first state. The controller is not watched, so
 * ShowProgress must be called after each change; before Init it does nothing.
 */
#include "hud/LevelProgressPresenter.h"

#include "hud/LevelProgressBar.h"
#include "hud/LevelProgressView.h"
#include "monster/MonsterLevelController.h"

namespace ma {

void LevelProgressPresenter::Init(MonsterLevelController& levelController,
                                  const MonsterUI& monsterUI) {
    if (LevelProgressBar* ring = _levelProgressBar.get()) ring->Init(monsterUI);
    _levelController = &levelController;
    ShowProgress();
}

void LevelProgressPresenter::ShowProgress() {
    const MonsterLevelController* levelController = _levelController.get();
    if (!levelController) return;
    if (LevelProgressBar* ring = _levelProgressBar.get()) ring->ShowProgress(*levelController);
    if (LevelProgressView* view = _progressView.get()) view->ShowProgress(*levelController);
}

}  // namespace ma
