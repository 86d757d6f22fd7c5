#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/render/Sprite.h"

namespace ma {

class Image;

// The settings switch of vibration. The switch is the device's global one, so every vibration
// of the game is silent while it is off; its state is kept under "vibration_state" as "True" or
// "False", on until the player turns it off.
class VibrationStateChanger : public Component {
public:
    static constexpr std::string_view VIBRATION_STATE_KEY = "vibration_state";

    Ref<Image> _vibrationStateImage;
    Sprite _vibrationOnIcon;
    Sprite _vibrationOffIcon;

    // The settings button: flips the switch, keeps the new state and shows its icon.
    void ChangeState();

    void OnFirstFrame() override;

private:
    // A missing key is written as "True". A text that is no boolean, which the game never
    // writes, is reported with the key and taken as missing.
    bool StoredState() const;
    void ShowIcon();
};

}  // namespace ma
