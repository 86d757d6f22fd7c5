/*
 * Starts a scene load through the engine and keeps its operation for Progress to read.
 */
#include "match/SceneLoader.h"

#include "platform/Engine.h"
#include "platform/SceneLoadOperation.h"

namespace ma {

void SceneLoader::LoadScene(int buildIndex) {
    // Listeners run first, while Progress still reports the previous load.
    LoadStarted.Invoke();
    _loadAsyncOperation = engine().LoadSceneAsync(buildIndex);
    _loadAsyncOperation->allowSceneActivation = true;
}

float SceneLoader::Progress() const {
    return _loadAsyncOperation ? _loadAsyncOperation->progress() : 0.0f;
}

}  // namespace ma
