#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

class ParticleEffect;
class Renderer;

// The ground mark a jump punch leaves: it shows at once and fades out after a while.
class JumpPunchVFX : public Component {
public:
    Ref<Renderer> _renderer;
    float _dissappearDelay = 3.0f;
    float _dissappearDuration = 3.0f;
    // Alphas on a 0..255 scale.
    float _startFade = 160.0f;
    float _endFade = 0.0f;
    // May be absent.
    Ref<ParticleEffect> _vfx;

    void Show();
    void Hide();

    void OnCreate() override;

private:
    TweenHandle Fade(float alpha255, float duration);

    TweenHandle _showTween;
    TweenHandle _hideTween;
};

}  // namespace ma
