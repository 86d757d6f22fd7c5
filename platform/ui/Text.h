/*
 * Holds what a UI text shows: its string, colour, font size and alignment. The setters only store,
 * without range checks or notification, so a reader learns of a change by asking again.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/Color.h"
#include "platform/Component.h"

namespace ma {

// Where a text sits inside its rectangle.
enum class TextAlignment {
    // The values run row by row from the top, and from left to right within a row.
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A UI text.
class Text : public Component {
public:
    const std::string& text() const { return text_; }
    // Taken by value and moved, so a temporary string is not copied.
    void SetText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

private:
    std::string text_;
    Color color_ = Color::white();
    int fontSize_ = 14;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
};

}  // namespace ma
