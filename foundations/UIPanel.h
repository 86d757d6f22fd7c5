#pragma once

#include <vector>

#include "foundations/UIElement.h"
#include "platform/Object.h"

namespace ma {

class SceneObject;

// A group of UI elements shown and hidden together: the elements play their own show and hide
// animations, the other objects are only switched on and off.
class UIPanel : public UIElement {
public:
    std::vector<Ref<UIElement>> _uIElements;
    std::vector<Ref<SceneObject>> _otherUIElements;
    bool _showOnStart = true;

    void Show() override;
    // Does not wait for the elements' hide animations.
    void Hide() override;

    void OnFirstFrame() override;

private:
    void HideWithoutAnimation();
};

}  // namespace ma
