/*
 * Builds a scene loader and the panel that shows its progress, then joins them through a
 * presenter. The presenter holds the loader, the panel to switch on and the view with the fill and
 * the percentage.
 */
#include "scenes/LoadingPanel.h"

#include "foundations/LoadingProgressView.h"
#include "match/LoadingProgressPresenter.h"
#include "match/SceneLoader.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ma {

SceneLoader& BuildLoadingPanel(Scene& scene, SceneObject& canvas) {
    SceneObject& loaderObject = scene.CreateObject("scene loader");
    auto& loader = loaderObject.AddComponent<SceneLoader>();

    SceneObject& panel = scene.CreateObject("loading panel", &canvas);
    panel.AddComponent<RectTransform>();
    auto& view = panel.AddComponent<LoadingProgressView>();
    view._progressFillAmount = &scene.CreateObject("loading fill", &panel).AddComponent<Image>();
    view._percentsField = &scene.CreateObject("loading percents", &panel).AddComponent<Text>();
    panel.SetActive(false);

    // Sits on the loader's object, which is outside the canvas and stays active. On the panel it
    // would be switched off together with it and could not react when a load starts.
    auto& presenter = loaderObject.AddComponent<LoadingProgressPresenter>();
    presenter._sceneLoader = &loader;
    presenter._loadPanel = &panel;
    presenter._progressView = &view;
    return loader;
}

}  // namespace ma
