#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class CustomButton;
class GameMode;
class Image;
class Text;

// The look of a mode button: the mode's button pictures, its icon, its name and, where the
// button has room for it, its description, both in capitals.
class GameModeView : public Component {
public:
    Ref<CustomButton> _button;
    Ref<Image> _icon;
    Ref<Text> _name;
    // Optional.
    Ref<Text> _description;

    void Print(const GameMode& gameMode);
};

}  // namespace ma
