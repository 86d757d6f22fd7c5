#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class SceneObject;

// The thank-you window after a low rating: it grows in, and its button lets it shrink away
// together with the dimming background.
class ThanksWindow : public Component {
public:
    Ref<SceneObject> _background;

    // Grows from nothing to full size in 0.5 s, overshooting a little.
    void Show();
    // Takes the background away and shrinks in 0.5 s; then the window is switched off.
    void Hide();
};

}  // namespace ma
