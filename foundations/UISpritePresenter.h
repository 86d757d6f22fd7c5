#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/render/Sprite.h"

namespace ma {

// A picture output: a UI image or a sprite in the scene.
class UISpritePresenter : public Component {
public:
    virtual void ChangeSprite(const Sprite& sprite) = 0;
    virtual void ChangeColor(Color newColor) = 0;
};

}  // namespace ma
