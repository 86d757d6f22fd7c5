#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class Button;
class RateWindow;
class Star;

// The controls of the rating window and its thank-you window as a player meets them: the
// headless player finds the window by this and answers it with them.
class RateWindowControls : public Component {
public:
    Ref<RateWindow> _window;
    std::vector<Ref<Star>> _stars;
    Ref<Button> _rate;
    Ref<Button> _remind;
    Ref<Button> _no;
    Ref<Button> _thanksClose;
};

}  // namespace ma
