#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/PointerHandlers.h"

namespace ma {

class MonsterAnimateController;

// A 3D menu skin answering a press on its collider: an unlocked skin plays one of its tap
// animations, a locked one knocks on its bottle.
class MenuTapReaction : public Component, public PointerPressHandler {
public:
    Ref<MonsterAnimateController> _animateController;
    bool _isUnlocked = false;
    bool _isActive = true;

    void EnableLockedReaction() { _isUnlocked = false; }
    void EnableUnlockedReaction() { _isUnlocked = true; }
    void DisableReation() { _isActive = false; }
    void ActivateReation() { _isActive = true; }
    // Only a locked skin knocks on its bottle.
    void PlayBottleAnimation();

    bool isUnlocked() const { return _isUnlocked; }
    bool isActive() const { return _isActive; }

    void OnPointerPress(const PointerEvent& event) override;
};

}  // namespace ma
