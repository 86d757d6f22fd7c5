#pragma once

#include <utility>

#include "platform/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace ma {

// Draws a sprite in the 3D scene, tinted by its colour (apart from its materials' colours).
class SpriteRenderer : public Renderer {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

private:
    Sprite sprite_;
    Color color_ = Color::white();
};

}  // namespace ma
