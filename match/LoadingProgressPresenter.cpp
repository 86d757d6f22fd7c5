/*
 * Waits for the loader's start event, then polls its progress each frame and passes it to the
 * view.
 */
#include "match/LoadingProgressPresenter.h"

#include "foundations/LoadingProgressView.h"
#include "match/SceneLoader.h"
#include "platform/SceneObject.h"

namespace ma {

void LoadingProgressPresenter::OnCreate() {
    ExpectConfigured();
    if (SceneLoader* loader = _sceneLoader.get()) {
        loader->LoadStarted.AddListener<&LoadingProgressPresenter::OnLoadingStarted>(*this);
    }
}

void LoadingProgressPresenter::OnLoadingStarted() {
    if (SceneObject* panel = _loadPanel.get()) panel->SetActive(true);
    // Opens the gate in OnFrame, which until then leaves the progress view untouched.
    _isLoading = true;
}

void LoadingProgressPresenter::OnFrame() {
    if (!_isLoading) return;
    SceneLoader* loader = _sceneLoader.get();
    LoadingProgressView* view = _progressView.get();
    if (loader && view) view->ShowProgress(loader->Progress());
}

}  // namespace ma
