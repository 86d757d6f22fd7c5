/*
 * Fades a ground mark in and out through the alpha of its material. OnCreate makes the mark
 * invisible, Show fades it in and at once queues the delayed fade-out through Hide. The two tween
 * handles are kept so that a later call can cancel what is still running.
 */
#include "monster/JumpPunchVFX.h"

#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenEngine.h"

namespace ma {
namespace {

constexpr float kShowDuration = 0.1f;
constexpr float kFullAlpha = 255.0f;

}  // namespace

void JumpPunchVFX::OnCreate() {
    ExpectConfigured();
    Renderer* renderer = _renderer.get();
    Material* material = renderer ? renderer->material() : nullptr;
    if (!material) return;
    Color color = material->color();
    color.a = 0.0f;
    material->SetColor(color);
}

// Tweens from the material's own colour to the given alpha; the default 160 becomes 160 / 255,
// about 0.63. Both callbacks look up the renderer and its material again on each call, since
// either may be gone in mid-fade.
TweenHandle JumpPunchVFX::Fade(float alpha255, float duration) {
    Renderer* renderer = _renderer.get();
    if (!renderer) return {};
    const Ref<Renderer> target = renderer;
    return engine()
        .tweens()
        .ToAlpha(
            [target] {
                Material* material = target ? target->material() : nullptr;
                return material ? material->color() : Color::clear();
            },
            [target](Color color) {
                if (Material* material = target ? target->material() : nullptr) {
                    material->SetColor(color);
                }
            },
            alpha255 / kFullAlpha, duration)
        .SetLink(Ref<const Object>(renderer));
}

void JumpPunchVFX::Show() {
    // A mark shown again starts afresh, so a fade-out still pending from the last show does not
    // cut the new one short.
    _showTween.Kill();
    _hideTween.Kill();
    _showTween = Fade(_startFade, kShowDuration);
    if (ParticleEffect* vfx = _vfx.get()) vfx->Play();
    // Queued straight away, with the delay counted from now: by default the mark starts to fade 3
    // seconds after Show and is gone after 6.
    Hide();
}

void JumpPunchVFX::Hide() {
    // A repeated call restarts the delay instead of running two fade-outs on one material.
    _hideTween.Kill();
    _hideTween = Fade(_endFade, _dissappearDuration);
    _hideTween.SetDelay(_dissappearDelay);
}

}  // namespace ma
