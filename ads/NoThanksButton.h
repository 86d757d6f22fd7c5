#pragma once

#include "platform/Component.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

// The "no thanks" of a rewarded offer grows in only after a few seconds of real time, so the
// offer is seen first; StopShow during that wait keeps it away.
class NoThanksButton : public Component {
public:
    float _showAfterSeconds = 3.0f;
    bool _isAllowShow = true;

    static constexpr float kGrowSeconds = 0.5f;

    void Show();
    void StopShow() { _isAllowShow = false; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    TweenHandle _showTween;
};

}  // namespace ma
