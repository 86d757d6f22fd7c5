/*
 * Plays a picture that rises while it fades. Show makes it opaque, puts it back at the start
 * position and runs two tweens of equal length side by side, one on alpha and one on height.
 */
#include "ads/SizeUpEffect.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"

namespace ma {

void SizeUpEffect::OnCreate() {
    _startPosition = transform().localPosition();
}

void SizeUpEffect::OnFirstFrame() {
    SetAlpha(0.0f);
}

void SizeUpEffect::SetAlpha(float alpha) {
    if (SpriteRenderer* sprite = _spriteRenderer.get()) {
        Color color = sprite->color();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

void SizeUpEffect::Show() {
    SpriteRenderer* sprite = _spriteRenderer.get();
    if (!sprite) return;
    SetAlpha(1.0f);
    Transform& picture = sprite->transform();
    picture.SetLocalPosition(_startPosition);
    TweenEngine& tweens = engine().tweens();
    // The tweens hold the bare sprite pointer and its transform, so both are linked to the
    // sprite's object and must not outlive it.
    const Ref<const Object> link(&sprite->object());
    tweens
        .ToAlpha([sprite] { return sprite->color(); },
                 [sprite](Color color) { sprite->SetColor(color); }, _endFade, _duration)
        .SetEase(Ease::InQuad)
        .SetLink(link)
        .OnComplete([self = Ref<SizeUpEffect>(this)] {
            // The effect is looked up again, as it may be gone by now. Alpha ends at 0 whatever
            // _endFade is.
            if (SizeUpEffect* effect = self.get()) effect->SetAlpha(0.0f);
        });
    tweens
        .To([&picture] { return picture.localPosition().y; },
            [&picture](float y) {
                // Reads the position anew at each step and replaces only y, leaving x and z as
                // they are.
                Vector3 position = picture.localPosition();
                position.y = y;
                picture.SetLocalPosition(position);
            },
            picture.localPosition().y + _upwardOffset, _duration)
        .SetEase(Ease::InQuad)
        .SetLink(link);
}

}  // namespace ma
