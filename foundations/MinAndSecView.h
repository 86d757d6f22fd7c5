#pragma once

#include "foundations/TimerView.h"
#include "platform/Object.h"

namespace ma {

class Text;

// Prints a number of seconds as minutes and seconds, both at least two digits: 75 as "01:15".
class MinAndSecView : public TimerView {
public:
    Ref<Text> _textField;

    void Print(int seconds) override;
};

}  // namespace ma
