#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class SceneObject;
class Transform;

// The crown over the leading monster. It rides above its target at an offset that grows with
// the target's scale and follows its turn, its height eased from a start height by the weight,
// and its size a share of the target's.
class CrownPresenter : public Component {
public:
    float _weight = 1.0f;
    // World units.
    float _startHeight = 5.0f;
    float _upOffset = 15.0f;

    Transform* Target() const;
    // Starts the crown at zero scale, over the target.
    void SetTarget(Transform& target);

    void Present();
    void Hide();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static constexpr float kScaleShare = 0.35f;

    Ref<SceneObject> _target;
};

}  // namespace ma
