#pragma once

#include <string>

#include "foundations/UITextPresenter.h"
#include "platform/Object.h"

namespace ma {

class Text;

// A text output on a UI text. Numbers go through the mask when one is set.
class TextPresenter : public UITextPresenter {
public:
    Ref<Text> _textField;
    // A format with one placeholder {0} for numbers; empty or white space: no mask.
    std::string _mask;

    void ChangeColor(Color newColor) override;
    void Print(const std::string& value) override;
    // With a mask, the number rounded to a whole number (halves away from zero) fills {0};
    // without one, the number's default text form.
    void Print(int value) override;
    void Print(float value) override;

    // Shows startValue at once, then counts whole numbers up (or down) to endValue over
    // `duration` seconds of real time. The mask is not used.
    void Counter(int startValue, int endValue, float duration);

private:
    void SetText(std::string text);
    template <class Number>
    void PrintNumber(Number value);
};

}  // namespace ma
