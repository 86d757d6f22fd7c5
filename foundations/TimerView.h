#pragma once

#include "platform/Component.h"

namespace ma {

// A display of a number of seconds.
class TimerView : public Component {
public:
    virtual void Print(int seconds) = 0;
};

}  // namespace ma
