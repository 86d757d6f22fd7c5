#pragma once

#include <cstdint>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/ui/PointerHandlers.h"

namespace ma {

class Image;

// One star of the rating window: pressed, it tells the rating it stands for; lit or dimmed as
// the window chooses. Its configured colour is the lit look; dimmed, it is see-through.
class Star : public Component, public PointerPressHandler {
public:
    // The rating this star stands for, 1 to 5.
    std::int32_t _rate = 0;

    CodeEvent<std::int32_t> Clicked;

    void SetActive(bool isActive);

    void OnCreate() override;
    void OnPointerPress(const PointerEvent& event) override;

private:
    Ref<Image> _image;
    Color _activeColor;
    Color _inactiveColor;
};

}  // namespace ma
