#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class LoadingProgressView;
class SceneLoader;
class SceneObject;

// Shows the loading panel once a scene load starts and has it follow the load's progress every
// frame until the new scene replaces this one.
class LoadingProgressPresenter : public Component {
public:
    Ref<SceneLoader> _sceneLoader;
    // The loading panel.
    Ref<SceneObject> _loadPanel;
    Ref<LoadingProgressView> _progressView;

    void OnLoadingStarted();

    bool isLoading() const { return _isLoading; }

    void OnCreate() override;
    void OnFrame() override;

private:
    // Never cleared: the load replaces the scene.
    bool _isLoading = false;
};

}  // namespace ma
