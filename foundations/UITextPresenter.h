#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace ma {

// A text output: game code prints into it without knowing whether it is a UI text or a 3D one.
class UITextPresenter : public Component {
public:
    virtual void ChangeColor(Color newColor) = 0;
    virtual void Print(const std::string& value) = 0;
    virtual void Print(int value) = 0;
    virtual void Print(float value) = 0;
};

}  // namespace ma
