#pragma once

#include <utility>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/render/Sprite.h"

namespace ma {

// A UI picture: a sprite tinted by a colour, optionally drawn only in part (filled).
class Image : public Component {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // The drawn share, 0..1; values outside are clamped, NaN reads as 0.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Whether pointer presses stop at this picture.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

private:
    Sprite sprite_;
    Color color_ = Color::white();
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool raycastTarget_ = true;
};

}  // namespace ma
