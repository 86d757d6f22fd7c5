#pragma once

#include "foundations/UIElement.h"
#include "platform/Object.h"

namespace ma {

class SceneObject;

// The size-up offer's button: shown only once a rewarded advertisement has loaded and while an
// unlocked skin is picked. Both conditions are shared by every such button for the run.
class SizeUpButton : public UIElement {
public:
    Ref<SceneObject> _uiElement;

    static inline bool _isAdsLoaded = false;
    static inline bool _isUnlockedModelPicked = false;

    void OnAdsLoaded();
    void OnUnlockedModelPicked();
    void OnLockedModelPicked();

    void Show() override;
    void Hide() override;

    // Forgets the conditions of the run (tests run many runs in one process).
    static void Reset() {
        _isAdsLoaded = false;
        _isUnlockedModelPicked = false;
    }
};

}  // namespace ma
