#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/PointerHandlers.h"

namespace ma {

class SceneObject;

// The jump hint, shown once per installation while the player holds a finger on this area (the
// monster jump-punches when the finger lifts); it must first be enabled.
class JumpTutorial : public Component, public PointerPressHandler, public PointerReleaseHandler {
public:
    // Only its presence counts.
    static constexpr std::string_view TUTORIAL_SHOWED_KEY = "jump_tutorial_showed";

    // The hint.
    Ref<SceneObject> _tutorial;

    void Enable() { _isEnabled = true; }
    void Disable() { _isEnabled = false; }
    // Enables the hint and shows it at once if a finger is down.
    void ShowTutorial();

    bool IsTutorialVisible() const { return _isTutorialVisible; }
    bool IsEnabled() const { return _isEnabled; }

    void OnCreate() override;
    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;

private:
    bool IsShowed() const;
    void SetShowed();
    void ShowHint();

    bool _isTutorialVisible = false;
    bool _isFingerDown = false;
    bool _isEnabled = false;
};

}  // namespace ma
