/*
 * Picks the animation for a press by the lock state. The active flag blocks presses alone:
 * PlayBottleAnimation called directly still knocks for a locked skin that is inactive.
 */
#include "progression/MenuTapReaction.h"

#include "monster/MonsterAnimateController.h"

namespace ma {

void MenuTapReaction::PlayBottleAnimation() {
    if (_isUnlocked) return;
    if (MonsterAnimateController* animate = _animateController.get()) {
        animate->PlayBottleTapAnimation();
    }
}

void MenuTapReaction::OnPointerPress(const PointerEvent& /*event*/) {
    if (!_isActive) return;
    if (_isUnlocked) {
        if (MonsterAnimateController* animate = _animateController.get()) {
            animate->PlayRandomTapAnimation();
        }
    }
    // Reached in both states; the method returns at once for an unlocked skin, so its tap
    // animation is not joined by a knock.
    PlayBottleAnimation();
}

}  // namespace ma
