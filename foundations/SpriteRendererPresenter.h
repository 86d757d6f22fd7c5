#pragma once

#include "foundations/UISpritePresenter.h"
#include "platform/Object.h"

namespace ma {

class SpriteRenderer;

// A picture output on a sprite in the scene.
class SpriteRendererPresenter : public UISpritePresenter {
public:
    Ref<SpriteRenderer> _spriteRenderer;

    void ChangeSprite(const Sprite& sprite) override;
    void ChangeColor(Color newColor) override;
};

}  // namespace ma
