/*
 * Loads the menu scene asynchronously, using the kept operation as the sign of a started load.
 */
#include "match/LevelManager.h"

#include "platform/Engine.h"

namespace ma {

namespace {
constexpr int kMenuBuildIndex = 0;
}  // namespace

void LevelManager::ExitToMenu() {
    if (_levelLoadOperation) return;
    _levelLoadOperation = engine().LoadSceneAsync(kMenuBuildIndex);
}

}  // namespace ma
