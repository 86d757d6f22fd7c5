#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class Image;

// Fades a UI image in on real time. Fades are in 0..255 units of alpha.
class FadeAppearance : public Component {
public:
    Ref<Image> _image;
    float _startFade = 0.0f;
    float _endFade = 0.0f;
    float _duration = 0.0f;

    void Show();
    // Disables the image; the object stays active.
    void Hide();
};

}  // namespace ma
