#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace ma {

// Something on the screen that can be shown and hidden; game code holds this type and never
// knows which concrete form the scene put behind it.
class UIElement : public Component {
public:
    ConfiguredEvent<> Showed;
    ConfiguredEvent<> Hid;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace ma
