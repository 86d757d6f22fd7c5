#pragma once

#include <string>

namespace ma {

class Engine;

// Shows a short message over the game through the device's toast; with none installed (no
// phone's activity to show it on) nothing happens. No part of the game calls it.
class ToastMessageShower {
public:
    ToastMessageShower() = delete;

    static void ShowMessage(Engine& engine, const std::string& message);
    // Kept from the phone build, where the check stood; every platform answers yes.
    static constexpr bool IsAndroid() { return true; }
};

}  // namespace ma
