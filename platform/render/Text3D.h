#pragma once

#include <string>
#include <utility>

#include "platform/Color.h"
#include "platform/Component.h"

namespace ma {

// A text drawn as a mesh in the 3D scene (labels over monsters, floating numbers).
class Text3D : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }

private:
    std::string text_;
    Color color_ = Color::white();
    float fontSize_ = 36.0f;
};

}  // namespace ma
