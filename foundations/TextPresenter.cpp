/*
 * Writes strings, numbers and a running count to a UI text. They all end in the private SetText,
 * which drops the text when the field is absent. Numbers from Print pass through PrintNumber,
 * which chooses between the mask and the plain form.
 */
#include "foundations/TextPresenter.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/TextFormat.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Text.h"

namespace ma {
namespace {

bool IsBlank(const std::string& text) {
    // all_of is true for an empty range, so an empty mask counts as blank without a separate test.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

}  // namespace

void TextPresenter::SetText(std::string text) {
    if (Text* field = _textField.get()) field->SetText(std::move(text));
}

void TextPresenter::ChangeColor(Color newColor) {
    if (Text* field = _textField.get()) field->SetColor(newColor);
}

void TextPresenter::Print(const std::string& value) {
    SetText(value);
}

template <class Number>
void TextPresenter::PrintNumber(Number value) {
    if (IsBlank(_mask)) {
        SetText(ToText(value));
    } else {
        // The number is turned into text first, so the mask only places it: 12.5 with the mask
        // "{0} pts" shows "13 pts".
        SetText(Format(_mask, {FormatNumber(value, "0")}));
    }
}

void TextPresenter::Print(int value) {
    PrintNumber(value);
}

void TextPresenter::Print(float value) {
    PrintNumber(value);
}

void TextPresenter::Counter(int startValue, int endValue, float duration) {
    SetText(ToText(startValue));
    // The start comes from the captured startValue, because the field holds text and not a number
    // to read back. Each step overwrites the whole text.
    engine()
        .tweens()
        .To([startValue] { return startValue; }, [this](int value) { SetText(ToText(value)); },
            endValue, duration)
        .SetUpdate(true)
        .SetTarget(this);
}

}  // namespace ma
