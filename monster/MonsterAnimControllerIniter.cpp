/*
 * Sets up the animation facade by itself after a short delay. Init looks for the facade on this
 * object and for the animator on it or its children, and connects them only if both exist.
 */
#include "monster/MonsterAnimControllerIniter.h"

#include "monster/MonsterAnimateController.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"

namespace ma {

void MonsterAnimControllerIniter::OnFirstFrame() {
    // The lookup happens when the delay ends, so it finds the animator present at that time.
    Schedule(kInitDelay, [this] { Init(); });
}

void MonsterAnimControllerIniter::Init() {
    _monsterAnimateController = object().GetComponent<MonsterAnimateController>();
    MonsterAnimateController* facade = _monsterAnimateController.get();
    Animator* animator = object().GetComponentInChildren<Animator>();
    if (facade && animator) facade->Init(*animator);
}

}  // namespace ma
