#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class RectTransform;

// Fits its UI rectangle's anchors to the screen's safe area, once, at creation; later changes of
// the safe area are not followed.
class SafaArea : public Component {
public:
    void OnCreate() override;

private:
    Ref<RectTransform> _rectTransform;
};

}  // namespace ma
