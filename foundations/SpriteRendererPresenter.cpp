/*
 * Passes sprite and colour changes on to a sprite renderer in the scene; while the reference
 * yields no renderer, both calls do nothing.
 */
#include "foundations/SpriteRendererPresenter.h"

#include "platform/render/SpriteRenderer.h"

namespace ma {

void SpriteRendererPresenter::ChangeSprite(const Sprite& sprite) {
    if (SpriteRenderer* renderer = _spriteRenderer.get()) renderer->SetSprite(sprite);
}

void SpriteRendererPresenter::ChangeColor(Color newColor) {
    if (SpriteRenderer* renderer = _spriteRenderer.get()) renderer->SetColor(newColor);
}

}  // namespace ma
